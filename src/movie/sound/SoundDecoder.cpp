/*
 * Decodes packets of compressed or plain sound with FFmpeg and appends them to the caller's vector
 * as stereo samples of 16 bits at soundSampleRate. MP3 data goes through a parser that finds the
 * frames; other codings are decoded packet by packet. Each decoded frame then passes through a
 * resampler, set up anew whenever the input's format changes. After the last packet, finish()
 * fetches what the resampler still holds.
 */
#include "movie/sound/SoundDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libswresample/swresample.h>
}

namespace kalvo {
namespace {

// No honest packet is this long, and decoding makes it up to a hundred times longer.
constexpr qsizetype maxPacketBytes = 256 << 10;

AVCodecID codecOf(SoundFormat::Coding coding) {
    using enum SoundFormat::Coding;
    switch (coding) {
        case Pcm8:
            return AV_CODEC_ID_PCM_U8;
        case Pcm16:
            return AV_CODEC_ID_PCM_S16LE;
        case Adpcm:
            return AV_CODEC_ID_ADPCM_SWF;
        case Mp3:
            return AV_CODEC_ID_MP3;
        case Nellymoser:
            return AV_CODEC_ID_NELLYMOSER;
    }
    return AV_CODEC_ID_NONE;
}

}  // namespace

SoundDecoder::SoundDecoder(const SoundFormat& format) {
    m_codec.open(codecOf(format.coding), [&format](AVCodecContext& context) {
        context.sample_rate = format.rate;
        av_channel_layout_default(&context.ch_layout, format.channels);
    });
    if (format.coding == SoundFormat::Coding::Mp3 && m_codec.context())
        m_parser = av_parser_init(AV_CODEC_ID_MP3);
}

SoundDecoder::~SoundDecoder() {
    av_parser_close(m_parser);
    swr_free(&m_resampler);
}

void SoundDecoder::decode(QByteArrayView packet, std::vector<SoundSample>& out) {
    // An empty or overlong packet is skipped and adds no samples.
    if (packet.isEmpty() || packet.size() > maxPacketBytes)
        return;
    if (m_parser)
        parse(packet, out);
    else
        decodeWhole(packet, out);
}

void SoundDecoder::finish(std::vector<SoundSample>& out) {
    // A null frame tells the resampler to flush. If nothing was ever decoded there is none to
    // flush.
    if (m_resampler)
        resample(nullptr, out);
}

void SoundDecoder::parse(QByteArrayView bytes, std::vector<SoundSample>& out) {
    // FFmpeg may read a little past the end of its input, so zeros follow the data. They aren't
    // counted in `left`.
    const QByteArray padded = bytes.toByteArray() + QByteArray(AV_INPUT_BUFFER_PADDING_SIZE, 0);
    const auto* next = reinterpret_cast<const uint8_t*>(padded.constData());
    for (int left = int(bytes.size()); left > 0;) {
        uint8_t* frame = nullptr;
        int size = 0;
        const int used = av_parser_parse2(m_parser, m_codec.context(), &frame, &size, next, left,
                                          AV_NOPTS_VALUE, AV_NOPTS_VALUE, 0);
        // With no byte used and no frame found, another turn would change nothing and the loop
        // would never end.
        if (used <= 0 && size == 0)
            return;
        decodeWhole(QByteArrayView(frame, size), out);
        next += used;
        left -= used;
    }
}

void SoundDecoder::decodeWhole(QByteArrayView bytes, std::vector<SoundSample>& out) {
    m_codec.decode(bytes, [&](const AVFrame& frame) {
        const std::tuple input(frame.format, frame.sample_rate, frame.ch_layout.nb_channels);
        // The new format is remembered even if the setup below fails. Further frames of that
        // format are then dropped without another try.
        if (std::exchange(m_resamplerInput, input) != input) {
            swr_free(&m_resampler);
            AVChannelLayout from;
            AVChannelLayout to;
            av_channel_layout_default(&from, frame.ch_layout.nb_channels);
            av_channel_layout_default(&to, 2);
            // Left to itself the resampler would play a single channel more softly.
            static constexpr double bothSides[] = {1, 1};
            // The order matters: the matrix has to be set between allocating and initialising. It
            // holds one row per output side with a single input gain each, hence the stride of 1.
            const bool ready =
                swr_alloc_set_opts2(&m_resampler, &to, AV_SAMPLE_FMT_S16, soundSampleRate, &from,
                                    AVSampleFormat(frame.format), frame.sample_rate, 0, nullptr) == 0 &&
                (from.nb_channels != 1 || swr_set_matrix(m_resampler, bothSides, 1) == 0) &&
                swr_init(m_resampler) == 0;
            if (!ready)
                swr_free(&m_resampler);
        }
        if (m_resampler)
            resample(&frame, out);
    });
}

void SoundDecoder::resample(const AVFrame* frame, std::vector<SoundSample>& out) {
    const int inCount = frame ? frame->nb_samples : 0;
    // An upper estimate, and at least 1 even if the call reports an error.
    const int room = std::max(1, swr_get_out_samples(m_resampler, inCount));
    const size_t before = out.size();
    out.resize(before + room);
    auto* target = reinterpret_cast<uint8_t*>(out.data() + before);
    const int count =
        swr_convert(m_resampler, &target, room,
                    frame ? const_cast<const uint8_t**>(frame->extended_data) : nullptr, inCount);
    // Cuts off the unused room: with 1000 samples before, room for 600 and 576 converted, 1576
    // remain. A negative count means failure and restores the old size.
    out.resize(before + std::max(0, count));
}

}  // namespace kalvo
