#pragma once

#include "platform/SoundOutput.h"

namespace kalvo {

// The timed quiz's own two sounds: a falling two-note chime for right and a buzz for wrong.
class Chime : private SoundSource {
public:
    void play(bool right);
    void stop() { m_channel.reset(); }

private:
    qsizetype read(std::span<SoundSample> out) override;

    bool m_right = false;
    qint64 m_position = 0;
    std::unique_ptr<SoundChannel> m_channel;
};

}  // namespace kalvo
