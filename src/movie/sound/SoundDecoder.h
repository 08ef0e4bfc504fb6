#pragma once

#include "movie/format/Codec.h"
#include "movie/sound/SoundTrack.h"
#include "platform/SoundOutput.h"

struct AVCodecParserContext;
struct SwrContext;

namespace kalvo {

// Turns one unbroken row of packets into samples of the sound output.
class SoundDecoder {
public:
    explicit SoundDecoder(const SoundFormat& format);
    ~SoundDecoder();
    Q_DISABLE_COPY_MOVE(SoundDecoder)

    void decode(QByteArrayView packet, std::vector<SoundSample>& out);
    // Gives up what is still held back.
    void finish(std::vector<SoundSample>& out);

private:
    void decodeWhole(QByteArrayView bytes, std::vector<SoundSample>& out);
    void parse(QByteArrayView bytes, std::vector<SoundSample>& out);
    void resample(const AVFrame* frame, std::vector<SoundSample>& out);

    Codec m_codec;
    // Finds the frames of MP3, which need not end where a packet does.
    AVCodecParserContext* m_parser = nullptr;
    SwrContext* m_resampler = nullptr;
    std::tuple<int, int, int> m_resamplerInput;
};

}  // namespace kalvo
