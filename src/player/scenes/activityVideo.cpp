#include "player/scenes/activityVideo.h"

#include <QVideoFrame>

#include "platform/ArrivingFile.h"
#include "platform/Trace.h"
#include "player/scenes/VideoPlayer.h"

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

activityVideo::~activityVideo() = default;

void activityVideo::show() {
    leave();
    m_isPaused = m_failed = false;
    m_startvideoVisible = true;
    // What has arrived before is all of the file, and plays at once.
    if (m_file)
        open();
    else
        download();
    emit changed();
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
    m_isPaused = m_startvideoVisible = m_failed = false;
    if (!m_file)
        download();
    if (m_vp)
        m_vp->play();
    else
        open();
    emit changed();
}

void activityVideo::download() {
    m_file = std::make_shared<ArrivingFile>();
    m_download = Http::instance().get(m_source, this, [this](Result<QByteArray> body) {
        if (!body || body->isEmpty())
            return fail(body ? "empty file" : body.error().message);
        m_file->complete(*body);
        if (!m_vp)
            open();
    });
    connect(m_download, &HttpCall::arrived, this,
            [this](const QByteArray& part, qint64 total) { m_file->append(part, total); });
}

void activityVideo::open() {
    m_vp = new VideoPlayer(m_file, m_source, this);
    connect(m_vp, &VideoPlayer::frameShown, this, &activityVideo::showFrame);
    connect(m_vp, &VideoPlayer::failed, this, &activityVideo::fail);
    connect(m_vp, &VideoPlayer::ended, this, [this] {
        // On a lesson's last scene the video stays, ready to be played again.
        close();
        m_startvideoVisible = true;
        emit changed();
        emit finished();
    });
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
    m_file = nullptr;
    m_failed = m_startvideoVisible = true;
    emit changed();
}

void activityVideo::close() {
    if (m_download) {
        std::exchange(m_download, nullptr)->cancel();
        m_file = nullptr;
    }
    if (m_vp) {
        // It may be reporting just now.
        m_vp->disconnect(this);
        std::exchange(m_vp, nullptr)->deleteLater();
    }
}

}  // namespace kalvo
