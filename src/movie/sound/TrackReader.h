#pragma once

#include "movie/sound/SoundDecoder.h"

namespace kalvo {

// Reads a track from any point, decoding only what is asked for. Where the track has no sound,
// also after its end, there is silence.
class TrackReader {
public:
    TrackReader(const SoundTrack& track, qint64 position);

    void read(std::span<SoundSample> out);

private:
    bool decodeMore();

    const SoundTrack& m_track;
    qint64 m_position;
    size_t m_nextPacket = 0;
    std::optional<SoundDecoder> m_decoder;
    std::vector<SoundSample> m_decoded;
    qint64 m_decodedStart = 0;
};

}  // namespace kalvo
