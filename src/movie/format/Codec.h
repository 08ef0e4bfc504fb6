#pragma once

#include <QByteArrayView>
#include <functional>

struct AVCodecContext;
struct AVFrame;
struct AVPacket;

namespace kalvo {

// One decoder of libavcodec, for sound or video. Until it is open it decodes nothing.
class Codec {
public:
    Codec() = default;
    ~Codec();
    Q_DISABLE_COPY_MOVE(Codec)

    void open(int codecId, const std::function<void(AVCodecContext&)>& configure);
    AVCodecContext* context() const { return m_context; }
    // Damaged data gives no frame.
    void decode(QByteArrayView bytes, const std::function<void(const AVFrame&)>& onFrame);

private:
    AVCodecContext* m_context = nullptr;
    AVPacket* m_packet = nullptr;
    AVFrame* m_frame = nullptr;
};

}  // namespace kalvo
