#pragma once

#include <QUrl>

#include "movie/format/PixelConverter.h"
#include "platform/Http.h"
#include "player/scenes/SceneObject.h"

class QVideoFrame;

namespace kalvo {

class ArrivingFile;
class VideoPlayer;

// The lesson's video. It starts by itself once the whole file has arrived; the start button plays
// it while it arrives.
class activityVideo : public kalvo::SceneObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(VideoScene)
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(bool startvideoVisible MEMBER m_startvideoVisible NOTIFY changed)
    Q_PROPERTY(bool loading READ isLoading NOTIFY changed)
    Q_PROPERTY(bool failed MEMBER m_failed NOTIFY changed)
public:
    explicit activityVideo(QUrl source);
    ~activityVideo() override;

    QImage picture(QSize) const override { return m_frame; }
    bool holdsNarration() const override { return true; }
    void show() override;
    void leave() override;
    void setPlaying(bool playing) override;

    Q_INVOKABLE void startvideo_clickHandler();

private:
    bool isLoading() const { return !m_failed && m_frame.isNull(); }
    void download();
    void open();
    void showFrame(const QVideoFrame& frame);
    void fail(const QString& reason);
    void close();

    QUrl m_source;
    QPointer<HttpCall> m_download;
    // What has arrived of the file, or all of it.
    std::shared_ptr<ArrivingFile> m_file;
    VideoPlayer* m_vp = nullptr;
    PixelConverter m_converter;
    QImage m_frame;
    bool m_isPaused = false;
    bool m_startvideoVisible = false;
    bool m_failed = false;
};

}  // namespace kalvo
