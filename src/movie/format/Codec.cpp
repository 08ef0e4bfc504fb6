#include "movie/format/Codec.h"

#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
}

namespace kalvo {

Codec::~Codec() {
    avcodec_free_context(&m_context);
    av_packet_free(&m_packet);
    av_frame_free(&m_frame);
}

void Codec::open(int codecId, const std::function<void(AVCodecContext&)>& configure) {
    const AVCodec* decoder = avcodec_find_decoder(AVCodecID(codecId));
    m_context = decoder ? avcodec_alloc_context3(decoder) : nullptr;
    if (!m_context)
        return;
    // Decoding begins in mid-stream after every jump, which decoders complain about.
    m_context->log_level_offset = AV_LOG_TRACE;
    configure(*m_context);
    m_packet = av_packet_alloc();
    m_frame = av_frame_alloc();
    if (!m_packet || !m_frame || avcodec_open2(m_context, decoder, nullptr) < 0)
        avcodec_free_context(&m_context);
}

void Codec::decode(QByteArrayView bytes, const std::function<void(const AVFrame&)>& onFrame) {
    // A copy, because decoders read a little past the end of their input.
    if (!m_context || bytes.isEmpty() || av_new_packet(m_packet, int(bytes.size())) < 0)
        return;
    std::memcpy(m_packet->data, bytes.data(), bytes.size());
    avcodec_send_packet(m_context, m_packet);
    av_packet_unref(m_packet);
    while (avcodec_receive_frame(m_context, m_frame) == 0)
        onFrame(*m_frame);
}

}  // namespace kalvo
