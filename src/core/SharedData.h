#pragma once

#include "core/Settings.h"

namespace kalvo {

class ActivityController;
class AppRoot;
class PlayController;
class SceneController;
class TimeController;

// What the portal's pages learn of the app.
struct AppVersionRecord {
    QString appName;
    QString appVerNo;
    QString deviceOS;  // one letter; empty until the device is known
};

// A stored value with its plain pair of operations, setName() and getName().
#define KALVO_STORED(Type, Name)         \
    static void set##Name(Type value) {  \
        state().Name = std::move(value); \
    }                                    \
    static Type get##Name() {            \
        return state().Name;             \
    }

// The process-wide state and configuration. Nothing in it is saved.
class SharedData {
public:
    SharedData() = delete;

    // Puts every value at its default, under these settings.
    static void start(const Settings& settings);
    static Settings& settings() { return state().settings; }

    KALVO_STORED(AppRoot*, AppRoot)
    KALVO_STORED(TimeController*, TimeController)
    KALVO_STORED(SceneController*, SceneController)
    KALVO_STORED(PlayController*, PlayController)
    KALVO_STORED(ActivityController*, ActivityController)

    KALVO_STORED(QString, DeviceOS)
    KALVO_STORED(QString, DeviceType)
    KALVO_STORED(double, StageWidth)
    KALVO_STORED(double, StageHeight)
    static void setTarsuVerion();
    static AppVersionRecord getTarsuVerion() { return state().versionRecord; }

    // The content base. A chosen content origin overrides what is set, and debugLocalhost what is read.
    static void setStorage(const QString& path);
    static QString getStorage();
    // The content base and root folder, joined with a path that begins with "/".
    static QString contentAddress(const QString& path) { return getStorage() + getRootdir() + path; }
    KALVO_STORED(QString, Rootdir)
    KALVO_STORED(QString, Scodir)
    KALVO_STORED(QString, ScoFilename)
    KALVO_STORED(QString, ScoName)
    KALVO_STORED(QString, ScoXml)
    KALVO_STORED(QString, Classcode)
    static void setLevelofdifficulty(const QString& level) { state().level = level; }
    static QString getLevelofdifficulty();
    KALVO_STORED(QString, ReturnPage)
    KALVO_STORED(int, LoadRetryNum)
    KALVO_STORED(int, LoadRetryInterval)

    static QString getForceEndpointStart();
    static QString getForceEndpointBase();
    KALVO_STORED(QString, ForceSessionID)
    KALVO_STORED(QString, ForceEndpoint)
    KALVO_STORED(QString, ForceSwfName)
    KALVO_STORED(bool, LoadFlexSwfStatus)

    KALVO_STORED(QString, KalvoLMSID)
    KALVO_STORED(QString, KalvoItem_id)
    KALVO_STORED(QString, StartDateTime)
    KALVO_STORED(QString, ContentsType)
    KALVO_STORED(bool, ActivityStatus)
    KALVO_STORED(QString, LessonStatus)

    // The study time. The span between a pause and the next restart is left out.
    static void startLearningTimer();
    static void pauseLearningTimer();
    static void restartLearningTimer();
    // Seconds as decimal text.
    static QString getLearningTimer();
    static void setLearningTotal(qint64 milliseconds) { state().learningTotalMs = milliseconds; }
    // Seconds as decimal text.
    static QString getLearningTotal();

    KALVO_STORED(QString, Filelistname)
    KALVO_STORED(QString, Requestname)
    KALVO_STORED(QString, QtiScoNum)
    KALVO_STORED(int, QtiLoadingRootStageWidth)

private:
    struct State {
        Settings settings;
        kalvo::AppRoot* AppRoot = nullptr;
        kalvo::TimeController* TimeController = nullptr;
        kalvo::SceneController* SceneController = nullptr;
        kalvo::PlayController* PlayController = nullptr;
        kalvo::ActivityController* ActivityController = nullptr;
        QString DeviceOS, DeviceType;
        double StageWidth = 0, StageHeight = 0;
        AppVersionRecord versionRecord;
        // The install folder. No closing "/": behind "app://" a name would be a host, and lose its capitals.
        QString storage = "app:";
        QString Rootdir, Scodir, ScoFilename, ScoName, ScoXml, Classcode, ReturnPage;
        QString level = "A";
        int LoadRetryNum = 20, LoadRetryInterval = 1000;
        QString ForceSessionID, ForceEndpoint, ForceSwfName;
        bool LoadFlexSwfStatus = false;
        QString KalvoLMSID, KalvoItem_id, StartDateTime, ContentsType;
        bool ActivityStatus = false;
        QString LessonStatus = "browsed";
        qint64 timerMarkMs = 0, timerDurationMs = 0, learningTotalMs = 0;
        QString Filelistname, Requestname, QtiScoNum;
        int QtiLoadingRootStageWidth = 0;
    };

    static State& state();
};

#undef KALVO_STORED

}  // namespace kalvo
