#pragma once

#include <QByteArray>
#include <memory>

#include "platform/Result.h"

namespace kalvo {

class Library;
class Playback;
struct SoundTrack;

// Plays a sound file: a plain MP3, or a movie file that holds a sound, whatever the file is called.
// Deleting the player silences it.
class SoundPlayer {
public:
    static Result<std::unique_ptr<SoundPlayer>> fromBytes(const QByteArray& bytes);
    ~SoundPlayer();

    // From the start, also when it is playing already.
    void play();
    void stop();
    bool isPlaying() const;

private:
    SoundPlayer();

    std::unique_ptr<Library> m_movie;
    std::unique_ptr<SoundTrack> m_track;
    std::unique_ptr<Playback> m_playback;
};

}  // namespace kalvo
