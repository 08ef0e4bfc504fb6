#include "activities/timedquiz/Chime.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kalvo {
namespace {

constexpr double chimeSeconds = 0.9;
constexpr double buzzSeconds = 0.4;
// Well below a voice, which may be speaking at the same time.
constexpr double loudness = 5000;

double sine(double hertz, double seconds) {
    return std::sin(2 * std::numbers::pi * hertz * seconds);
}

double bell(double hertz, double seconds) {
    return seconds < 0 ? 0 : sine(hertz, seconds) * std::exp(-7 * seconds);
}

double chimeAt(double seconds) {
    return bell(1319, seconds) + bell(1047, seconds - 0.16);
}

double buzzAt(double seconds) {
    const double fade = std::min(1.0, (buzzSeconds - seconds) * 20);
    return fade * (sine(150, seconds) + sine(450, seconds) / 2 + sine(750, seconds) / 3) / 2;
}

}  // namespace

void Chime::play(bool right) {
    stop();
    m_right = right;
    m_position = 0;
    m_channel = SoundOutput::instance().play(*this);
}

qsizetype Chime::read(std::span<SoundSample> out) {
    const auto length = qint64((m_right ? chimeSeconds : buzzSeconds) * soundSampleRate);
    const qint64 count = std::min<qint64>(std::ssize(out), length - m_position);
    for (SoundSample& sample : out.first(count)) {
        const double seconds = double(m_position++) / soundSampleRate;
        sample.left = sample.right = qint16(loudness * (m_right ? chimeAt(seconds) : buzzAt(seconds)));
    }
    return count;
}

}  // namespace kalvo
