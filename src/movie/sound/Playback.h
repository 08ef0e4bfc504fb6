#pragma once

#include "movie/sound/TrackReader.h"

namespace kalvo {

// Which part of a track to play, and how.
struct PlayRange {
    struct Level {
        qint64 position = 0;
        qreal left = 1;
        qreal right = 1;
    };

    qint64 from = 0;
    qint64 to = 0;
    int repeats = 1;
    // The loudness glides from one level to the next.
    std::vector<Level> envelope;
};

// One sound under way, from its making to its end or deletion. Without a sound device, or when the
// device is lost, it goes on silently by the clock.
class Playback : private SoundSource {
public:
    // The track and the volume must outlive it.
    Playback(const SoundTrack& track, PlayRange range, const qreal* volume);
    ~Playback() override;

    qint64 samplesHeard();
    bool isOver() { return samplesHeard() >= totalSamples(); }

private:
    qsizetype read(std::span<SoundSample> out) override;
    void applyLoudness(std::span<SoundSample> samples);
    qint64 totalSamples() const { return std::max<qint64>(0, m_range.to - m_range.from) * m_range.repeats; }

    const SoundTrack& m_track;
    PlayRange m_range;
    const qreal* m_volume;
    std::optional<TrackReader> m_reader;
    qint64 m_samplesRead = 0;
    size_t m_nextLevel = 0;
    // The device's last word, and when it was given.
    qint64 m_heard = 0;
    qint64 m_heardAtMs;
    std::unique_ptr<SoundChannel> m_channel;
};

}  // namespace kalvo
