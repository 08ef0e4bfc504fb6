#pragma once

#include "movie/Movie.h"

namespace kalvo {

// The narration movie as the lesson's clock: it counts twelve frames to the second of sound, also
// where the movie has another frame rate or keeps its sound in an inner clip.
class Narration {
public:
    // Stands on frame 1. The movie may come frozen, and must outlive it.
    explicit Narration(Movie& movie);

    // To play, stop and listen to. Its own frame numbers are not the lesson's.
    Timeline& timeline() const { return *m_clip; }
    int currentFrame() const { return lessonFrame(m_clip->currentFrame()); }
    int totalFrames() const { return lessonFrame(m_clip->totalFrames()); }
    void jump(int frame, bool playing);

private:
    int lessonFrame(int clipFrame) const;

    Clip* m_clip;
};

}  // namespace kalvo
