#include "player/scenes/activityVideo.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QVideoFrame>
#include <QVideoSink>

#include "platform/Trace.h"

namespace kalvo {
namespace {

constexpr qint64 startButtonMs = 1000;

// On a graphics card Qt's own conversion gets the colours of ordinary video wrong: orange turns gold.
QImage imageOf(QVideoFrame frame, PixelConverter& converter) {
    const bool isOrdinary = frame.pixelFormat() == QVideoFrameFormat::Format_YUV420P &&
                            frame.surfaceFormat().colorSpace() != QVideoFrameFormat::ColorSpace_BT709;
    if (!isOrdinary || !frame.map(QVideoFrame::ReadOnly))
        return frame.toImage();
    const uchar* planes[4] = {frame.bits(0), frame.bits(1), frame.bits(2)};
    const int strides[4] = {frame.bytesPerLine(0), frame.bytesPerLine(1), frame.bytesPerLine(2)};
    const QImage image = converter.convertYuv420(planes, strides, frame.size());
    frame.unmap();
    return image;
}

}  // namespace

activityVideo::activityVideo(QUrl source)
    : SceneObject(movieSize, "Player/scenes/VideoSkin.qml"), m_source(std::move(source)) {}

activityVideo::~activityVideo() {
    close();  // the player reads from m_file
}

void activityVideo::show() {
    leave();
    m_isPaused = false;
    m_startvideoVisible = true;
    start();
}

void activityVideo::leave() {
    close();
    m_frame = {};
    m_startvideoVisible = false;
    emit changed();
    emit pictureChanged();
}

void activityVideo::setPlaying(bool playing) {
    m_isPaused = !playing;
    m_startvideoVisible |= m_isPaused;
    if (m_vp)
        playing ? m_vp->play() : m_vp->pause();
    emit changed();
}

void activityVideo::startvideo_clickHandler() {
    m_isPaused = m_startvideoVisible = false;
    start();
}

void activityVideo::start() {
    m_failed = false;
    if (m_vp)
        m_vp->play();
    else if (m_file.size() > 0 || (m_download && m_hasServerAnswered))
        open();
    else if (!m_download)
        download();
    emit changed();
}

void activityVideo::download() {
    m_hasServerAnswered = false;
    m_download = Http::instance().get(m_source, this, [this](Result<QByteArray> body) {
        if (!body || body->isEmpty())
            return fail(body ? "empty file" : body.error().message);
        m_file.setData(*body);
        open();
    });
    // Opening an address blocks, so the player is only sent to a server that is known to deliver.
    connect(m_download, &HttpCall::progressed, this, [this](qint64 received, qint64 total) {
        m_hasServerAnswered = received > 0;
        if (m_hasServerAnswered && received != total && !m_startvideoVisible)
            open();
    });
}

void activityVideo::open() {
    close();
    m_vp = new QMediaPlayer(this);
    // An output without a device ends the process.
    if (!QMediaDevices::audioOutputs().isEmpty())
        m_vp->setAudioOutput(new QAudioOutput(m_vp));
    auto* sink = new QVideoSink(m_vp);
    m_vp->setVideoSink(sink);

    // Queued, since a handler may close the player; and what is still queued then goes with the sink.
    const auto on = [sink](auto* sender, auto signal, auto handler) {
        connect(sender, signal, sink, handler, Qt::QueuedConnection);
    };
    on(sink, &QVideoSink::videoFrameChanged, [this](const QVideoFrame& frame) { showFrame(frame); });
    on(m_vp, &QMediaPlayer::errorOccurred, [this](QMediaPlayer::Error, const QString& why) { fail(why); });
    on(m_vp, &QMediaPlayer::mediaStatusChanged, [this](QMediaPlayer::MediaStatus status) {
        if (status != QMediaPlayer::EndOfMedia)
            return;
        // On a lesson's last scene the video stays, ready to be played again.
        close();
        m_startvideoVisible = true;
        emit changed();
        emit finished();
    });

    if (m_file.size() > 0 && m_file.open(QIODevice::ReadOnly))
        m_vp->setSourceDevice(&m_file, m_source);
    else
        m_vp->setSource(resolveAppAddress(m_source));
    if (!m_isPaused)
        m_vp->play();
}

void activityVideo::showFrame(const QVideoFrame& frame) {
    if (!frame.isValid())
        return;
    const bool isFirst = std::exchange(m_frame, imageOf(frame, m_converter)).isNull();
    const bool hidesButton = m_startvideoVisible && !m_isPaused && m_vp->position() > startButtonMs;
    m_startvideoVisible &= !hidesButton;
    if (isFirst || hidesButton)
        emit changed();
    emit pictureChanged();
}

void activityVideo::fail(const QString& reason) {
    trace("activityVideo cannot play", m_source, reason);
    close();
    m_file.setData({});
    m_failed = m_startvideoVisible = true;
    emit changed();
}

void activityVideo::close() {
    if (m_download)
        std::exchange(m_download, nullptr)->cancel();
    delete std::exchange(m_vp, nullptr);
    m_file.close();
}

}  // namespace kalvo
