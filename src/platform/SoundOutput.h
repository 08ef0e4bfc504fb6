#pragma once

#include <QtGlobal>
#include <memory>
#include <optional>
#include <span>

#include "platform/Service.h"

namespace kalvo {

inline constexpr int soundSampleRate = 44'100;

struct SoundSample {
    qint16 left = 0;
    qint16 right = 0;
};

// Makes sound on demand. A device asks somewhat ahead of what is heard.
class SoundSource {
public:
    virtual ~SoundSource() = default;
    // How many samples were written; fewer than asked for means that the sound is over.
    virtual qsizetype read(std::span<SoundSample> out) = 0;
};

// One sound being played. Deleting it silences it.
class SoundChannel {
public:
    virtual ~SoundChannel() = default;
    // Nothing once the device has let go of the sound, because it is over or the device is gone.
    virtual std::optional<qint64> samplesHeard() const = 0;
};

// The loudspeaker.
class SoundOutput : public Service<SoundOutput> {
public:
    static SoundOutput& standard();

    // The first sound takes a while to start unless this has been called before.
    virtual void prepare() {}
    // Null when there is no sound device. The source must outlive the channel.
    virtual std::unique_ptr<SoundChannel> play(SoundSource& source) = 0;
};

}  // namespace kalvo
