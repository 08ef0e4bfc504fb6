#pragma once

#include <QObject>
#include <map>
#include <memory>

#include "movie/SoundPlayer.h"

namespace kalvo {

// The spoken questions of one round, by question number. One that cannot be had stays silent.
class QuestionSounds : public QObject {
public:
    using QObject::QObject;

    void fetch(int number, const QString& address);
    // A sound still on its way plays when it arrives, unless another was asked for meanwhile.
    // Earlier sounds play on.
    void play(int number);
    void stopAll();

private:
    std::map<int, std::unique_ptr<SoundPlayer>> m_quizSounds;
    int m_wanted = 0;
};

}  // namespace kalvo
