#include "movie/sound/StreamCollector.h"

#include "movie/format/BitReader.h"
#include "platform/SoundOutput.h"

namespace kalvo {
namespace {

// Blocks hold whole MP3 frames, so they run somewhat early or late and some frames have none.
// Only a longer lack of sound is a gap.
constexpr qint64 shortestGap = soundSampleRate / 5;
constexpr size_t maxPackets = 1 << 18;

}  // namespace

qreal samplesPerFrame(qreal frameRate) {
    return soundSampleRate / (frameRate >= 1 ? frameRate : 12);
}

void StreamCollector::readHead(QByteArrayView body) {
    BitReader reader(body);
    reader.skip(1);
    const auto format = SoundFormat::fromByte(reader.u8());
    if (!format || (m_track && !m_track->packets.empty()))
        return;
    m_track = SoundTrack{*format};
    reader.skip(2);
    m_leadIn = format->coding == SoundFormat::Coding::Mp3 ? std::max<int>(0, reader.s16()) : 0;
}

void StreamCollector::addBlock(int frame, QByteArrayView body) {
    if (!m_track || m_track->packets.size() >= maxPackets)
        return;
    const SoundFormat& format = m_track->format;
    BitReader reader(body);
    const bool isMp3 = format.coding == SoundFormat::Coding::Mp3;
    const qint64 samples = isMp3 ? reader.u16() : format.samplesIn(body);
    reader.skip(isMp3 ? 2 : 0);
    if (reader.remaining() == 0)
        return;

    const auto frameStart = qint64((frame - 1) * m_samplesPerFrame);
    const bool opensRun =
        m_track->packets.empty() || (frame > m_lastFrame + 1 && frameStart - m_track->length > shortestGap);
    if (opensRun) {
        m_runStart = frameStart - format.toOutput(m_leadIn);
        m_runSamples = 0;
    }
    m_track->packets.push_back({reader.rest(), m_runStart + format.toOutput(m_runSamples), opensRun});
    m_runSamples += samples;
    m_track->length = m_runStart + format.toOutput(m_runSamples);
    m_lastFrame = frame;
}

std::optional<SoundTrack> StreamCollector::takeTrack() {
    if (!m_track || m_track->packets.empty())
        return std::nullopt;
    m_track->packets.shrink_to_fit();
    return std::move(m_track);
}

}  // namespace kalvo
