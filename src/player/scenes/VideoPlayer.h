#pragma once

#include <QMediaPlayer>
#include <QUrl>
#include <memory>

class QVideoFrame;

namespace kalvo {

class ArrivingFile;
class PlayerHome;

// Plays a video file as it arrives. The media library's player works on a thread of its own, since
// opening a file blocks until the file's start has arrived, and closing one waits for its threads.
// Commands go there and reports come back in order; none comes once this is gone.
class VideoPlayer : public QObject {
    Q_OBJECT
public:
    // Plays nothing until play().
    VideoPlayer(std::shared_ptr<ArrivingFile> file, const QUrl& address, QObject* parent);
    ~VideoPlayer() override;

    void play();
    void pause();
    // As last reported.
    QMediaPlayer::PlaybackState playbackState() const { return m_state; }
    qint64 position() const { return m_position; }

signals:
    void frameShown(const QVideoFrame& frame);
    void ended();
    void failed(const QString& reason);

private:
    std::shared_ptr<ArrivingFile> m_file;
    PlayerHome* m_home;
    QMediaPlayer::PlaybackState m_state = QMediaPlayer::StoppedState;
    qint64 m_position = 0;
};

}  // namespace kalvo
