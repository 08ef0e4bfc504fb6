#include "activities/timedquiz/QuestionSounds.h"

#include "core/Debug.h"
#include "platform/Http.h"

namespace kalvo {

void QuestionSounds::fetch(int number, const QString& address) {
    Http::instance().get(address, this, [this, number, address](const Result<QByteArray>& bytes) {
        auto sound = bytes ? SoundPlayer::fromBytes(*bytes) : bytes.error();
        if (!sound)
            return doDebug("No question sound:", address, sound.error().message);
        m_quizSounds[number] = std::move(*sound);
        if (number == m_wanted)
            play(number);
    });
}

void QuestionSounds::play(int number) {
    m_wanted = number;
    if (m_quizSounds.contains(number))
        m_quizSounds[number]->play();
}

void QuestionSounds::stopAll() {
    m_wanted = 0;
    for (const auto& [number, sound] : m_quizSounds)
        sound->stop();
}

}  // namespace kalvo
