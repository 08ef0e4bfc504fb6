#pragma once

#include <QPointer>

#include "player/overlay/OverlayTexts.h"

namespace kalvo {

class AppRoot;
class LessonPlayback;

// The controls that lie over every scene: the three tabs, the time bar and the mascot.
class sceneUI : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(SceneUI)
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(kalvo::OverlayTexts* texts READ texts CONSTANT)
    Q_PROPERTY(bool visible MEMBER m_visible NOTIFY changed)
    Q_PROPERTY(bool playStopFlag READ playStopFlag NOTIFY changed)
    Q_PROPERTY(bool controlOpen READ sliderFlag WRITE setControlOpen NOTIFY changed)
    Q_PROPERTY(bool keywordsOpen MEMBER m_keywordsOpen NOTIFY changed)
    Q_PROPERTY(bool narrationOpen MEMBER m_narrationOpen NOTIFY changed)
    // The names of the buttons that the lesson does not offer, and of those that the scene blocks.
    Q_PROPERTY(QStringList hiddenButtons MEMBER m_hiddenButtons NOTIFY changed)
    Q_PROPERTY(QStringList coveredButtons MEMBER m_coveredButtons NOTIFY changed)
    Q_PROPERTY(bool mascotVisible MEMBER m_mascotVisible NOTIFY changed)
    // "3/12" and "5分/20分".
    Q_PROPERTY(QString sceneCounter MEMBER m_sceneCounter NOTIFY countersChanged)
    Q_PROPERTY(QString minutes MEMBER m_minutes NOTIFY countersChanged)
public:
    explicit sceneUI(AppRoot& root);

    OverlayTexts* texts() { return &m_texts; }
    // Takes up a lesson whose file is the held one, until resetViewFunc().
    void follow(LessonPlayback& playback);
    // All tabs closed and nothing of a lesson left.
    void resetViewFunc();
    void setVisible(bool visible);
    bool sliderFlag() const { return m_sliderFlag; }
    void setControlOpen(bool open);

    // True while the narration plays.
    bool playStopFlag() const;
    // Pauses a playing lesson and plays a paused one. All three do nothing while none is loaded.
    Q_INVOKABLE void playStopBtn_toggle();
    void playBtn_toggle();
    void stopBtn_toggle();

    // Back, reload and next: -1, 0 and 1.
    Q_INVOKABLE void stepScene(int offset);
    // Any button of the control bar, by its name.
    Q_INVOKABLE void pressBarButton(const QString& name);
    // Opens the mini explanations, unless the mascot was dragged.
    Q_INVOKABLE void koutan_robo_mc_UP(QPointF pressedAt, QPointF releasedAt);

signals:
    void changed();
    void countersChanged();
    void sceneStepped();
    void exitRequested();

private:
    void followBars();
    void sceneCotroleNext();
    void sceneCotrolePrev();
    void onSceneShown();
    void onFrameShown();
    void showKoutanRoboFunc();
    void showTimeBar();

    AppRoot& m_root;
    QPointer<LessonPlayback> m_playback;
    OverlayTexts m_texts;
    bool m_visible = true;
    bool m_sliderFlag = false;
    bool m_keywordsOpen = false;
    bool m_narrationOpen = false;
    bool m_mascotVisible = false;
    QStringList m_hiddenButtons;
    QStringList m_coveredButtons;
    QString m_sceneCounter;
    QString m_minutes;
};

}  // namespace kalvo
