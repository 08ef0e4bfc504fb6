#include "movie/format/Video.h"

#include "movie/format/BitReader.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libswscale/swscale.h>
}

namespace kalvo {
namespace {

enum CodecNumber { H263 = 2, Vp6 = 4, Vp6WithAlpha = 5 };
constexpr qint64 maxPixels = 2048 * 2048;
// A flawed picture is better than a jump that takes minutes.
constexpr int maxFramesPerJump = 1000;

}  // namespace

Video::Video(const Record& record, const std::map<int, QByteArrayView>& frames) : m_frames(frames) {
    BitReader reader(record.body);
    reader.skip(4);
    m_size.setWidth(reader.u16());
    m_size.setHeight(reader.u16());
    reader.skip(1);
    m_codecNumber = reader.u8();

    const AVCodecID id = m_codecNumber == H263           ? AV_CODEC_ID_FLV1
                         : m_codecNumber == Vp6          ? AV_CODEC_ID_VP6F
                         : m_codecNumber == Vp6WithAlpha ? AV_CODEC_ID_VP6A
                                                         : AV_CODEC_ID_NONE;
    m_codec.open(id, [](AVCodecContext& context) { context.max_pixels = maxPixels; });
}

Video::~Video() {
    sws_freeContext(m_converter);
}

bool Video::isKeyFrame(QByteArrayView bytes) const {
    BitReader reader(bytes);
    if (m_codecNumber != H263) {
        reader.skip(m_codecNumber == Vp6WithAlpha ? 3 : 0);
        return !reader.flag();
    }
    reader.bits(30);
    const quint32 sizeCode = reader.bits(3);
    reader.bits(sizeCode == 0 ? 16 : sizeCode == 1 ? 32 : 0);
    return reader.bits(2) == 0;
}

QImage Video::picture(int frame) {
    const auto end = m_frames.upper_bound(frame);
    if (end == m_frames.begin())
        return {};
    auto next = std::prev(end);
    const int wanted = next->first;
    if (wanted == m_decodedFrame)
        return m_picture;

    // Back to a frame that stands alone, or that follows the one decoded last.
    for (int count = 0; count < maxFramesPerJump && next != m_frames.begin(); ++count, --next) {
        if (std::prev(next)->first == m_decodedFrame || isKeyFrame(next->second))
            break;
    }
    for (; next != end; ++next) {
        m_codec.decode(next->second, [&](const AVFrame& decoded) {
            if (next->first == wanted)
                m_picture = convert(decoded);
        });
    }
    m_decodedFrame = wanted;
    return m_picture;
}

QImage Video::convert(const AVFrame& frame) {
    m_converter =
        sws_getCachedContext(m_converter, frame.width, frame.height, AVPixelFormat(frame.format), frame.width,
                             frame.height, AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr);
    // The converter writes whole blocks of pixels, also at the end of a row.
    const bool hasAlpha = m_codecNumber == Vp6WithAlpha;
    QImage image(FFALIGN(frame.width, 32), frame.height + 1,
                 hasAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (!m_converter || image.isNull())
        return {};
    uint8_t* planes[4] = {image.bits()};
    const int strides[4] = {int(image.bytesPerLine())};
    sws_scale(m_converter, frame.data, frame.linesize, 0, frame.height, planes, strides);

    // Pictures are coded in whole blocks too; the stated size says how much of that is meant.
    image = image.copy(QRect(QPoint(), m_size.boundedTo({frame.width, frame.height}).expandedTo({1, 1})));
    return hasAlpha ? image.convertToFormat(QImage::Format_ARGB32_Premultiplied) : image;
}

}  // namespace kalvo
