#pragma once

#include "movie/sound/SoundTrack.h"

namespace kalvo {

// Gathers the blocks of a timeline's streamed sound into a track whose time 0 is frame 1.
class StreamCollector {
public:
    explicit StreamCollector(qreal frameRate) : m_frameRate(frameRate >= 1 ? frameRate : 12) {}

    void readHead(QByteArrayView body);
    void addBlock(int frame, QByteArrayView body);
    // Nothing when the timeline has no streamed sound.
    std::optional<SoundTrack> track() const;

private:
    // Counted in the sound's own samples.
    struct Block {
        QByteArrayView bytes;
        int frame;
        qint64 samples;
        // How far into the block its frame begins.
        int seekSamples;
    };

    SoundTrack placed(qreal samplesPerFrame) const;
    std::optional<qreal> ownPace(const SoundTrack& track) const;

    qreal m_frameRate;
    std::optional<SoundFormat> m_format;
    int m_latency = 0;
    std::vector<Block> m_blocks;
    qint64 m_samples = 0;
};

}  // namespace kalvo
