#include "movie/sound/ClipSound.h"

#include <cmath>

#include "movie/Ticker.h"
#include "movie/Timeline.h"
#include "movie/format/BitReader.h"
#include "movie/sound/Playback.h"
#include "movie/tree/MovieContext.h"

namespace kalvo {

ClipSound::ClipSound(MovieContext& context, const ClipDefinition& definition)
    : m_context(context), m_definition(definition) {}

ClipSound::~ClipSound() = default;

std::optional<int> ClipSound::tick(int frame) {
    if (std::exchange(m_isNew, false))
        startEventSounds(frame);
    if (!m_definition.stream)
        return std::nullopt;
    setRunning(true, frame);

    const qreal heard =
        1 + (*m_streamStart + m_stream->samplesHeard()) / m_definition.stream->samplesPerFrame;
    const int last = m_definition.frameCount();
    if (frame < last)
        return int(std::clamp<qreal>(frameToShow(frame, heard), frame, last));
    if (heard < last + 1)
        return last;
    m_stream.reset();
    m_streamStart.reset();
    setRunning(true, 1);
    return 1;
}

qreal ClipSound::frameToShow(int frame, qreal heard) const {
    // A sound at the ticker's own rate draws the beat onto the edges of its frames.
    constexpr int rate = Timeline::framesPerSecond;
    const qreal nearest = std::round(heard);
    if (m_definition.stream->frameRate() == rate &&
        Ticker::instance().follow((heard - nearest) * 1000 / rate))
        return nearest;
    // Any other is never quite in step. As long as the next frame is less than one frame off, it is
    // taken, or the picture would stutter back and forth across each frame's edge.
    return std::clamp<qreal>(frame + 1, std::floor(heard), std::ceil(heard));
}

void ClipSound::enterFrame(int frame, bool byJump) {
    m_isNew = false;
    if (byJump) {
        m_stream.reset();
        m_streamStart.reset();
    }
    // A stream can carry the timeline over several frames at a tick.
    const int previous = std::exchange(m_frame, frame);
    for (int passed = byJump || frame < previous ? frame : previous + 1; passed <= frame; ++passed)
        startEventSounds(passed);
}

void ClipSound::setRunning(bool running, int frame) {
    if (!m_definition.stream || running == bool(m_stream))
        return;
    if (!running) {
        *m_streamStart += m_stream->samplesHeard();
        m_stream.reset();
        return;
    }
    if (!m_streamStart)
        m_streamStart = qint64(std::ceil((frame - 1) * m_definition.stream->samplesPerFrame));
    // The timeline decides when it is over, so the stream goes on in silence.
    constexpr qint64 never = qint64(1) << 48;
    m_stream = std::make_unique<Playback>(*m_definition.stream,
                                          PlayRange{.from = *m_streamStart, .to = never}, &m_context.volume);
}

void ClipSound::startEventSounds(int frame) {
    if (!m_definition.startsSounds)
        return;
    BitReader reader(m_definition.recordsBetween(frame - 1, frame));
    while (const auto record = readRecord(reader)) {
        if (record->code == RecordCode::StartSound)
            m_context.eventSounds.obey(record->body);
    }
}

}  // namespace kalvo
