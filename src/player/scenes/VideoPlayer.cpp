#include "player/scenes/VideoPlayer.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QIODevice>
#include <QMediaDevices>
#include <QThread>
#include <QVideoSink>

#include "platform/ArrivingFile.h"

namespace kalvo {

// Lives on the players' thread, holds the player there, and passes on what it reports.
class PlayerHome : public QObject {
    Q_OBJECT
public:
    QMediaPlayer* player = nullptr;

signals:
    void stateChanged(QMediaPlayer::PlaybackState state);
    void positionChanged(qint64 position);
    void frameShown(const QVideoFrame& frame);
    void ended();
    void failed(const QString& reason);
};

namespace {

// One for the process; it ends with the application, once the players it holds have gone.
QThread& playersThread() {
    static QThread* thread = nullptr;
    if (!thread) {
        thread = new QThread;
        thread->setObjectName("video");
        thread->start();
        qAddPostRoutine([] {
            thread->quit();
            if (thread->wait(QDeadlineTimer(10'000)))
                delete thread;
            thread = nullptr;
        });
    }
    return *thread;
}

void makePlayer(PlayerHome* home, QIODevice* file, const QUrl& address, bool hasSound) {
    auto* player = home->player = new QMediaPlayer(home);
    if (hasSound)
        player->setAudioOutput(new QAudioOutput(player));
    auto* sink = new QVideoSink(player);
    player->setVideoSink(sink);
    // Frames come from a thread of the player's.
    QObject::connect(sink, &QVideoSink::videoFrameChanged, home, &PlayerHome::frameShown,
                     Qt::DirectConnection);
    QObject::connect(player, &QMediaPlayer::playbackStateChanged, home, &PlayerHome::stateChanged);
    QObject::connect(player, &QMediaPlayer::positionChanged, home, &PlayerHome::positionChanged);
    QObject::connect(player, &QMediaPlayer::mediaStatusChanged, home,
                     [home](QMediaPlayer::MediaStatus status) {
                         if (status == QMediaPlayer::EndOfMedia)
                             emit home->ended();
                     });
    QObject::connect(player, &QMediaPlayer::errorOccurred, home,
                     [home](QMediaPlayer::Error, const QString& why) { emit home->failed(why); });
    // The player's child, so that it outlasts the player's threads.
    file->setParent(player);
    player->setSourceDevice(file, address);
}

}  // namespace

VideoPlayer::VideoPlayer(std::shared_ptr<ArrivingFile> file, const QUrl& address, QObject* parent)
    : QObject(parent), m_file(std::move(file)), m_home(new PlayerHome) {
    connect(m_home, &PlayerHome::stateChanged, this,
            [this](QMediaPlayer::PlaybackState state) { m_state = state; });
    connect(m_home, &PlayerHome::positionChanged, this, [this](qint64 position) { m_position = position; });
    connect(m_home, &PlayerHome::frameShown, this, &VideoPlayer::frameShown);
    connect(m_home, &PlayerHome::ended, this, &VideoPlayer::ended);
    connect(m_home, &PlayerHome::failed, this, &VideoPlayer::failed);

    // An output without a device ends the process.
    const bool hasSound = !QMediaDevices::audioOutputs().isEmpty();
    QIODevice* reader = m_file->open(m_file->reading(), nullptr);
    reader->moveToThread(&playersThread());
    m_home->moveToThread(&playersThread());
    QMetaObject::invokeMethod(
        m_home, [home = m_home, reader, address, hasSound] { makePlayer(home, reader, address, hasSound); });
}

VideoPlayer::~VideoPlayer() {
    // A read that waits would hold the player's thread.
    m_file->stopReadings();
    m_home->deleteLater();
}

void VideoPlayer::play() {
    QMetaObject::invokeMethod(m_home, [home = m_home] { home->player->play(); });
}

void VideoPlayer::pause() {
    QMetaObject::invokeMethod(m_home, [home = m_home] { home->player->pause(); });
}

}  // namespace kalvo

#include "VideoPlayer.moc"
