#pragma once

#include <QtGlobal>
#include <memory>
#include <optional>

namespace kalvo {

class Playback;
struct ClipDefinition;
struct MovieContext;

// The sound side of one clip's timeline: it sets off the frames' event sounds, plays the streamed
// sound, and tells which frame that has reached.
class ClipSound {
public:
    ClipSound(MovieContext& context, const ClipDefinition& definition);
    ~ClipSound();

    // A new clip is silent until its first tick.
    bool waitsForFirstTick() const { return m_isNew; }
    // The frame to show at this tick; nothing when there is no streamed sound to follow.
    std::optional<int> tick(int frame);
    void enterFrame(int frame, bool byJump);
    void setRunning(bool running, int frame);

private:
    qreal frameToShow(int frame, qreal heard) const;
    void startEventSounds(int frame);

    MovieContext& m_context;
    const ClipDefinition& m_definition;
    bool m_isNew = true;
    int m_frame = 1;
    std::unique_ptr<Playback> m_stream;
    // Where the stream began, or where it will go on after a pause.
    std::optional<qint64> m_streamStart;
};

}  // namespace kalvo
