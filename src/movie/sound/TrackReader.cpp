/*
 * Gives out a track's samples in order from a chosen position. TrackReader::read copies from a
 * buffer of decoded samples and has decodeMore refill it, with a new decoder for each run of
 * packets. m_decodedStart is the output position of the buffer's first sample. The track is held
 * by reference and must outlive the reader.
 */
#include "movie/sound/TrackReader.h"

#include <algorithm>

namespace kalvo {
namespace {

// A decoder needs a run-up: an MP3 frame may keep its data in the 511 bytes before it, and every
// frame overlaps the one before.
constexpr qsizetype runUpBytes = 1500;
constexpr int runUpPackets = 2;

}  // namespace

TrackReader::TrackReader(const SoundTrack& track, qint64 position) : m_track(track), m_position(position) {
    const auto& packets = track.packets;
    // Packets must be sorted by start. With starts 0, 1000 and 2000, position 1500 finds the
    // third, so the one before it is wanted.
    const auto after = std::ranges::upper_bound(packets, position, {}, &SoundPacket::start);
    m_nextPacket = std::max<qsizetype>(0, after - packets.begin() - 1);
    qsizetype bytes = 0;
    for (int count = 0; count < runUpPackets || bytes < runUpBytes; ++count) {
        if (m_nextPacket == 0 || packets[m_nextPacket].opensRun)
            break;
        bytes += packets[--m_nextPacket].bytes.size();
    }
}

void TrackReader::read(std::span<SoundSample> out) {
    while (!out.empty()) {
        const qint64 offset = m_position - m_decodedStart;
        qint64 count = std::ssize(out);
        if (offset >= 0 && offset < std::ssize(m_decoded)) {
            count = std::min(count, std::ssize(m_decoded) - offset);
            std::copy_n(m_decoded.begin() + offset, count, out.begin());
        } else if (offset >= 0 && decodeMore()) {
            continue;
        } else {
            // A negative offset means that the buffer starts later, so silence goes only up to
            // there. Otherwise the track has ended.
            count = offset < 0 ? std::min(count, -offset) : count;
            std::fill_n(out.begin(), count, SoundSample());
        }
        m_position += count;
        out = out.subspan(count);
    }
}

bool TrackReader::decodeMore() {
    m_decodedStart += std::ssize(m_decoded);
    m_decoded.clear();

    const bool atEnd = m_nextPacket == m_track.packets.size();
    // The packet that opens the next run is left for the next call, which makes a new decoder for
    // it.
    if (m_decoder && (atEnd || m_track.packets[m_nextPacket].opensRun)) {
        m_decoder->finish(m_decoded);
        m_decoder.reset();
        return true;
    }
    if (atEnd)
        return false;

    const SoundPacket& packet = m_track.packets[m_nextPacket++];
    if (!m_decoder) {
        m_decoder.emplace(m_track.format);
        m_decodedStart = packet.start;
    }
    m_decoder->decode(packet.bytes, m_decoded);
    return true;
}

}  // namespace kalvo
