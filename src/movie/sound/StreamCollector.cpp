#include "movie/sound/StreamCollector.h"

#include <cmath>

#include "movie/format/BitReader.h"
#include "platform/SoundOutput.h"

namespace kalvo {
namespace {

// Blocks hold whole coded frames, so they run up to this early or late.
constexpr qint64 blockJitter = soundSampleRate / 8;
constexpr size_t maxBlocks = 1 << 18;
constexpr int maxFrameRate = 120;

}  // namespace

void StreamCollector::readHead(QByteArrayView body) {
    BitReader reader(body);
    reader.skip(1);
    const auto format = SoundFormat::fromByte(reader.u8());
    if (!format || !m_blocks.empty())
        return;
    m_format = format;
    reader.skip(2);
    m_latency = format->coding == SoundFormat::Coding::Mp3 ? reader.s16() : 0;
}

void StreamCollector::addBlock(int frame, QByteArrayView body) {
    if (!m_format || m_blocks.size() >= maxBlocks)
        return;
    BitReader reader(body);
    const bool isMp3 = m_format->coding == SoundFormat::Coding::Mp3;
    const qint64 samples = isMp3 ? reader.u16() : m_format->samplesIn(body);
    const int seekSamples = isMp3 ? reader.s16() : 0;
    if (reader.remaining() == 0)
        return;
    m_blocks.push_back({reader.rest(), frame, samples, seekSamples});
    m_samples += samples;
}

std::optional<SoundTrack> StreamCollector::track() const {
    if (m_blocks.empty())
        return std::nullopt;
    SoundTrack track = placed(soundSampleRate / m_frameRate);
    const auto pace = ownPace(track);
    return pace ? placed(*pace) : std::move(track);
}

SoundTrack StreamCollector::placed(qreal samplesPerFrame) const {
    // A frame without a block is a silent one, unless blocks are too long for each frame to have its own.
    const qint64 meanBlock = m_format->toOutput(m_samples / std::ssize(m_blocks));
    const qreal shortestGap = meanBlock > 1.02 * samplesPerFrame ? 2 * blockJitter : samplesPerFrame / 2;

    SoundTrack track{.format = *m_format, .samplesPerFrame = samplesPerFrame};
    track.packets.reserve(m_blocks.size());
    int lastFrame = 0;
    qint64 runStart = 0;
    qint64 runSamples = 0;
    for (const Block& block : m_blocks) {
        const qint64 due = qint64((block.frame - 1) * samplesPerFrame) -
                           m_format->toOutput(block.seekSamples != 0 ? block.seekSamples : m_latency);
        const bool opensRun =
            lastFrame == 0 || (block.frame > lastFrame + 1 && due - track.length > shortestGap);
        if (opensRun) {
            runStart = due;
            runSamples = 0;
        }
        track.packets.push_back({block.bytes, runStart + m_format->toOutput(runSamples), opensRun});
        runSamples += block.samples;
        track.length = runStart + m_format->toOutput(runSamples);
        lastFrame = block.frame;
    }
    return track;
}

// Blocks of a rounded or padded length drift away from the header's frame rate, by seconds over a
// long narration. A frame belongs to its block, so their pace holds then.
std::optional<qreal> StreamCollector::ownPace(const SoundTrack& track) const {
    // In the longest run. Its first block, which holds the encoder's lead-in, is left out.
    size_t first = 0;
    size_t last = 0;
    for (size_t at = 0, second = 0; at < m_blocks.size(); ++at) {
        if (track.packets[at].opensRun) {
            second = at + 1;
        } else if (at - second > last - first) {
            first = second;
            last = at;
        }
    }
    const int frames = m_blocks[last].frame - m_blocks[first].frame;
    const qint64 samples = track.packets[last].start - track.packets[first].start +
                           m_format->toOutput(m_blocks[last].seekSamples - m_blocks[first].seekSamples);
    if (frames < m_frameRate || std::abs(samples - frames * track.samplesPerFrame) < blockJitter)
        return std::nullopt;
    return std::clamp<qreal>(qreal(samples) / frames, soundSampleRate / maxFrameRate, soundSampleRate);
}

}  // namespace kalvo
