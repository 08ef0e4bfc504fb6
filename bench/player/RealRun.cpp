#include "RealRun.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QQuickWindow>
#include <QTemporaryDir>

#include "LongLesson.h"
#include "app/kalvoMobile.h"
#include "app/portal/PageCallbacks.h"
#include "bench/support/Measure.h"
#include "player/fPresentView.h"
#include "site/portal/Course.h"
#include "site/portal/Handoff.h"

namespace kalvo::bench {
namespace {

// Once for the process, since Qt connects to the sound server only once.
void startNullSink() {
    static QTemporaryDir folder;
    static QProcess* server = nullptr;
    if (server)
        return;
    const QString socket = folder.filePath("socket");
    server = new QProcess;
    server->start("env", {"HOME=" + folder.path(), "XDG_RUNTIME_DIR=" + folder.path(), "pulseaudio", "-n",
                          "--exit-idle-time=-1", "-L", "module-null-sink norewinds=1", "-L",
                          "module-native-protocol-unix auth-anonymous=1 socket=" + socket});
    qAddPostRoutine([] {
        server->terminate();
        server->waitForFinished();
    });
    if (!test::waitUntil([&] { return QFile::exists(socket); }))
        qFatal("PulseAudio did not start");
    qputenv("PULSE_SERVER", "unix:" + socket.toUtf8());
}

}  // namespace

RealRun::RealRun(const QByteArray& narration) : m_site(test::buildPath("sample")) {
    startNullSink();
    putLongLesson(m_site, narration);
    const QString path = m_files.storagePath("site.ini");
    if (!m_files.write(path, m_site.appSettings()))
        qFatal("Cannot write the settings");
    Settings settings = *Settings::read(path);
    settings.productionStart = settings.testStart = QString();  // no portal page, and so no web engine
    m_application = std::make_unique<Application>(settings, DeviceFacts(), QSize(1024, 768));
    cpuPercentOver(1500);  // the splash
}

bool RealRun::launch(const char* itemId) {
    const site::Handoff handoff{m_site.openSession(), site::Site::sampleLmsId, m_site.origin()};
    const auto item = std::ranges::find(site::courseItems(), itemId, &site::CourseItem::itemId);
    const auto [callback, argument] = handoff.callFor(*item, "A");
    m_application->root().pageCallbacks().call(callback, argument);
    return test::waitUntil([] { return fPresentView::instance().currentSceneNum() == 0; }) && waitForFrame();
}

bool RealRun::waitForFrame() {
    bool isDrawn = false;
    const QObject receiver;
    QObject::connect(m_application->window(), &QQuickWindow::frameSwapped, &receiver,
                     [&] { isDrawn = true; });
    m_application->window()->update();
    return test::waitUntil([&] { return isDrawn; });
}

}  // namespace kalvo::bench
