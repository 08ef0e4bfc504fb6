/*
 * Carries out the start records found in a movie's frames. A record that stops a sound removes
 * every playback of its id. Any other first clears out finished playbacks, then adds a new one if
 * the limits allow.
 */
#include "movie/sound/EventSounds.h"

#include "movie/format/BitReader.h"
#include "movie/format/Library.h"
#include "movie/sound/Playback.h"

namespace kalvo {
namespace {

enum Flag {
    HasStart = 0x1,
    HasEnd = 0x2,
    HasRepeats = 0x4,
    HasEnvelope = 0x8,
    OnlyOnce = 0x10,
    Stops = 0x20
};

// A looping clip can set a sound off at every tick.
constexpr size_t maxAtOnce = 16;
// Each round starts a decoder afresh.
constexpr qint64 shortestRepeated = soundSampleRate / 50;

// The optional fields have a fixed order, so each must be read exactly when its flag is set, or
// all later ones would shift.
PlayRange readRange(BitReader& reader, int flags, qint64 length) {
    PlayRange range;
    range.from = flags & HasStart ? reader.u32() : 0;
    range.to = flags & HasEnd ? std::min<qint64>(reader.u32(), length) : length;
    const int repeats = flags & HasRepeats ? reader.u16() : 1;
    range.repeats = range.to - range.from < shortestRepeated ? 1 : std::max(1, repeats);
    const auto loudness = [&reader] { return std::min(reader.u16() / 32768.0, 1.0); };
    // The braces evaluate from left to right, so position, left and right are read in that order.
    // A loudness of 16384 becomes 0.5; anything above 32768 becomes 1.
    for (int left = flags & HasEnvelope ? reader.u8() : 0; left > 0; --left)
        range.envelope.push_back({reader.u32(), loudness(), loudness()});
    return range;
}

}  // namespace

EventSounds::EventSounds(Library& library, const qreal* volume) : m_library(library), m_volume(volume) {}
EventSounds::~EventSounds() = default;

void EventSounds::obey(QByteArrayView startRecord) {
    BitReader reader(startRecord);
    const quint16 id = reader.u16();
    const int flags = reader.u8();
    if (flags & Stops) {
        m_playing.erase(id);
        return;
    }

    // Finished sounds must go first, or they would count towards maxAtOnce and block OnlyOnce.
    std::erase_if(m_playing, [](const auto& entry) { return entry.second->isOver(); });
    const SoundTrack* track = m_library.sound(id);
    if (!track || m_playing.size() >= maxAtOnce || ((flags & OnlyOnce) && m_playing.contains(id)))
        return;
    PlayRange range = readRange(reader, flags, track->length);
    if (!reader.failed())
        m_playing.emplace(id, std::make_unique<Playback>(*track, std::move(range), m_volume));
}

}  // namespace kalvo
