#pragma once

#include "movie/sound/SoundTrack.h"

namespace kalvo {

// How many samples of the sound output one frame lasts.
qreal samplesPerFrame(qreal frameRate);

// Gathers the blocks of a timeline's streamed sound into a track whose time 0 is frame 1.
class StreamCollector {
public:
    explicit StreamCollector(qreal frameRate) : m_samplesPerFrame(samplesPerFrame(frameRate)) {}

    void readHead(QByteArrayView body);
    void addBlock(int frame, QByteArrayView body);
    // Nothing when the timeline has no streamed sound.
    std::optional<SoundTrack> takeTrack();

private:
    qreal m_samplesPerFrame;
    std::optional<SoundTrack> m_track;
    qint64 m_leadIn = 0;
    int m_lastFrame = 0;
    qint64 m_runStart = 0;
    qint64 m_runSamples = 0;
};

}  // namespace kalvo
