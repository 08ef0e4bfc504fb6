#include "support/FakeSoundOutput.h"

#include <algorithm>

#include "platform/Clock.h"

namespace kalvo::test {

// Takes from its source whenever it is asked how far it has come, so it needs no timer.
class FakeSoundOutput::Channel : public SoundChannel {
public:
    Channel(FakeSoundOutput& output, SoundSource& source)
        : m_output(output), m_source(source), m_recording(output.m_lastRecording) {
        m_output.m_channels.push_back(this);
    }
    ~Channel() override { std::erase(m_output.m_channels, this); }

    std::optional<qint64> samplesHeard() const override {
        const qint64 playedMs = Clock::instance().elapsedMs() - m_startMs - m_output.latencyMs;
        const auto due = qint64(playedMs * m_output.speed * soundSampleRate / 1000);
        m_over |= !m_output.present;
        while (!m_over && m_heard < due) {
            std::vector<SoundSample> samples(std::min<qint64>(due - m_heard, soundSampleRate));
            const qsizetype count = m_source.read(samples);
            if (m_output.records)
                m_recording->insert(m_recording->end(), samples.begin(), samples.begin() + count);
            m_heard += count;
            m_over = count < std::ssize(samples);
        }
        return m_over ? std::nullopt : std::optional(m_heard);
    }

private:
    FakeSoundOutput& m_output;
    SoundSource& m_source;
    std::shared_ptr<std::vector<SoundSample>> m_recording;
    qint64 m_startMs = Clock::instance().elapsedMs();
    mutable qint64 m_heard = 0;
    mutable bool m_over = false;
};

std::unique_ptr<SoundChannel> FakeSoundOutput::play(SoundSource& source) {
    if (!present)
        return nullptr;
    ++startedCount;
    m_lastRecording = std::make_shared<std::vector<SoundSample>>();
    return std::make_unique<Channel>(*this, source);
}

int FakeSoundOutput::playingCount() {
    return int(
        std::ranges::count_if(m_channels, [](Channel* each) { return each->samplesHeard().has_value(); }));
}

const std::vector<SoundSample>& FakeSoundOutput::lastRecording() {
    for (const Channel* channel : m_channels)
        channel->samplesHeard();
    return *m_lastRecording;
}

}  // namespace kalvo::test
