#include "movie/format/Video.h"

#include "movie/format/BitReader.h"

extern "C" {
#include <libavcodec/avcodec.h>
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
            // Pictures are coded in whole blocks; the stated size says how much of that is meant.
            if (next->first == wanted)
                m_picture = m_converter.convert(decoded.data, decoded.linesize, decoded.format,
                                                {decoded.width, decoded.height}, m_size);
        });
    }
    m_decodedFrame = wanted;
    return m_picture;
}

}  // namespace kalvo
