/*
 * Plays one range of a track, round after round, and tells how much of it has been heard. The
 * output pulls samples through read(), which shapes their loudness, while samplesHeard() relies on
 * the channel's report and fills the time since then by the clock.
 */
#include "movie/sound/Playback.h"

#include <cmath>

#include "platform/Clock.h"

namespace kalvo {
namespace {

// Sounds beyond this many at once stay silent.
constexpr int maxChannels = 32;
// Counts only the playbacks that were given a channel; the destructor must mirror the constructor
// here.
int openChannels = 0;

}  // namespace

Playback::Playback(const SoundTrack& track, PlayRange range, const qreal* volume)
    : m_track(track),
      m_range(std::move(range)),
      m_volume(volume),
      m_heardAtMs(Clock::instance().elapsedMs()) {
    if (openChannels < maxChannels)
        m_channel = SoundOutput::instance().play(*this);
    openChannels += m_channel ? 1 : 0;
}

Playback::~Playback() {
    openChannels -= m_channel ? 1 : 0;
}

qint64 Playback::samplesHeard() {
    const qint64 nowMs = Clock::instance().elapsedMs();
    if (const auto heard = m_channel ? m_channel->samplesHeard() : std::nullopt) {
        m_heard = *heard;
        m_heardAtMs = nowMs;
    }
    // A fresh report adds nothing, as both times are equal. Without one, 250 ms after the last
    // report a quarter of soundSampleRate is added to it.
    return m_heard + (nowMs - m_heardAtMs) * soundSampleRate / 1000;
}

qsizetype Playback::read(std::span<SoundSample> out) {
    const qint64 roundLength = m_range.to - m_range.from;
    qsizetype written = 0;
    while (written < std::ssize(out) && m_samplesRead < totalSamples()) {
        // With rounds of 1000 samples and 2500 read, this is 500, so the next part holds at most
        // 500. An empty range never gets here, since its total is 0.
        const qint64 intoRound = m_samplesRead % roundLength;
        if (intoRound == 0)
            m_reader.emplace(m_track, m_range.from);
        const auto part =
            out.subspan(written, std::min<qint64>(std::ssize(out) - written, roundLength - intoRound));
        m_reader->read(part);
        applyLoudness(part);
        written += std::ssize(part);
        m_samplesRead += std::ssize(part);
    }
    return written;
}

void Playback::applyLoudness(std::span<SoundSample> samples) {
    const auto& levels = m_range.envelope;
    if (levels.empty() && *m_volume == 1)
        return;
    // Counts on through all rounds, so the envelope spans the repeats. It relies on read() raising
    // m_samplesRead only afterwards.
    qint64 position = m_samplesRead;
    for (SoundSample& sample : samples) {
        while (m_nextLevel < levels.size() && levels[m_nextLevel].position <= position)
            ++m_nextLevel;
        PlayRange::Level level;
        if (!levels.empty())
            level = levels[m_nextLevel == 0 ? 0 : m_nextLevel - 1];
        // Between a level of 1.0 at 0 and one of 0.5 at 100, position 50 gets 0.75. Before the
        // first level and after the last, that level holds unchanged.
        if (m_nextLevel > 0 && m_nextLevel < levels.size()) {
            const PlayRange::Level& next = levels[m_nextLevel];
            const qreal progress = qreal(position - level.position) / (next.position - level.position);
            level.left = std::lerp(level.left, next.left, progress);
            level.right = std::lerp(level.right, next.right, progress);
        }
        sample.left = qint16(sample.left * level.left * *m_volume);
        sample.right = qint16(sample.right * level.right * *m_volume);
        ++position;
    }
}

}  // namespace kalvo
