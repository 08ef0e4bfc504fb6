#include "platform/NetworkThread.h"

#include <QtNetwork/private/qnetworkaccessmanager_p.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QSemaphore>
#include <QThread>
#include <memory>

namespace kalvo {
namespace {

// As long as Qt itself waits for the thread when a manager ends.
constexpr int settleLimitMs = 5'000;

// Runs in the network thread. A step of the clean-up often posts the next one, so this goes on
// until nothing is left to deliver.
void deliverEverything() {
    do
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    while (QThread::currentThread()->eventDispatcher()->processEvents(QEventLoop::AllEvents));
}

}  // namespace

void settleNetworkThread(QNetworkAccessManager& manager) {
    // Qt has no public way to the thread.
    QThread* thread = static_cast<QNetworkAccessManagerPrivate*>(QObjectPrivate::get(&manager))->thread;
    if (!thread || !thread->isRunning())
        return;
    auto* there = new QObject;
    there->moveToThread(thread);
    // Shared, for a thread that settles only after this has stopped waiting.
    const auto settled = std::make_shared<QSemaphore>();
    QMetaObject::invokeMethod(
        there,
        [there, settled] {
            deliverEverything();
            there->deleteLater();
            settled->release();
        },
        Qt::QueuedConnection);
    // Nothing in that thread waits for this one now, since every call has ended; the limit only
    // keeps a stuck thread from holding up the end of the process.
    if (!settled->tryAcquire(1, settleLimitMs))
        qWarning("The network thread did not settle within %d ms", settleLimitMs);
}

}  // namespace kalvo
