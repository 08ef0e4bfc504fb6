#include "support/Headless.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

namespace kalvo::test {

void prepareHeadlessRun() {
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    // Otherwise a finger's moves wait for the next frame.
    qputenv("QML_NO_TOUCH_COMPRESSION", "1");
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    qputenv("QML_DISK_CACHE_PATH", buildPath("qmlcache").toUtf8());
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --disable-background-networking --log-level=3");
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

QString sourcePath(const QString& relativePath) {
    return KALVO_SOURCE_DIR "/" + relativePath;
}

QString buildPath(const QString& relativePath) {
    return KALVO_BUILD_DIR "/" + relativePath;
}

void processEvents() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool waitUntil(const std::function<bool()>& condition, int limitMs) {
    processEvents();
    const QDeadlineTimer deadline(limitMs);
    QTimer wakeUp;  // not every condition is announced by an event
    wakeUp.start(2);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        processEvents();
    }
    return true;
}

}  // namespace kalvo::test

// Read by the leak checker, when there is one.
extern "C" const char* __lsan_default_options() {
#ifdef KALVO_LEAK_SUPPRESSIONS
    return "print_suppressions=0:suppressions=" KALVO_LEAK_SUPPRESSIONS;
#else
    return "print_suppressions=0";
#endif
}

// The web engine frees some objects of its own under the size of their base class.
extern "C" const char* __asan_default_options() {
    return "new_delete_type_mismatch=0";
}
