#pragma once

#include <vector>

#include "platform/SoundOutput.h"

namespace kalvo::test {

// A sound device that runs on the platform clock. It is the platform's sound output for as long as
// it lives, so make it after the clock and before anything that plays.
class FakeSoundOutput : public SoundOutput {
public:
    std::unique_ptr<SoundChannel> play(SoundSource& source) override;

    // Sounds that are neither over nor stopped.
    int playingCount();
    // What has been heard of the sound started last, if `records` was on.
    const std::vector<SoundSample>& lastRecording();

    // Off: there is no device, and the sounds under way lose theirs.
    bool present = true;
    // The device's own time against the clock: 1.01 plays one per cent fast.
    double speed = 1;
    // From the start of a sound until its first sample is heard.
    qint64 latencyMs = 0;
    bool records = false;
    int startedCount = 0;

private:
    class Channel;

    std::vector<Channel*> m_channels;
    std::shared_ptr<std::vector<SoundSample>> m_lastRecording = std::make_shared<std::vector<SoundSample>>();
    Replacement m_replacement{*this};
};

}  // namespace kalvo::test
