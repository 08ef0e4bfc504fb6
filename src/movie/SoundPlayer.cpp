#include "movie/SoundPlayer.h"

#include "movie/format/Library.h"
#include "movie/sound/Playback.h"

namespace kalvo {
namespace {

const SoundTrack* firstSoundOf(Library& movie) {
    if (movie.main().stream)
        return &*movie.main().stream;
    for (const quint16 id : movie.ids()) {
        if (const SoundTrack* sound = movie.sound(id))
            return sound;
        if (const ClipDefinition* clip = movie.clip(id); clip && clip->stream)
            return &*clip->stream;
    }
    return nullptr;
}

}  // namespace

SoundPlayer::SoundPlayer() = default;
SoundPlayer::~SoundPlayer() = default;

Result<std::unique_ptr<SoundPlayer>> SoundPlayer::fromBytes(const QByteArray& bytes) {
    std::unique_ptr<SoundPlayer> player(new SoundPlayer);
    if (auto mp3 = SoundTrack::fromMp3File(bytes)) {
        player->m_track = std::make_unique<SoundTrack>(std::move(*mp3));
        return player;
    }

    auto movie = Library::read(bytes);
    if (!movie)
        return movie.error();
    player->m_movie = std::move(*movie);
    const SoundTrack* track = firstSoundOf(*player->m_movie);
    if (!track)
        return Error{"the movie holds no sound"};
    player->m_track = std::make_unique<SoundTrack>(*track);
    return player;
}

void SoundPlayer::play() {
    static constexpr qreal fullVolume = 1;
    stop();
    m_playback = std::make_unique<Playback>(*m_track, PlayRange{.to = m_track->length}, &fullVolume);
}

void SoundPlayer::stop() {
    m_playback.reset();
}

bool SoundPlayer::isPlaying() const {
    return m_playback && !m_playback->isOver();
}

}  // namespace kalvo
