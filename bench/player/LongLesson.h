#pragma once

#include <QByteArray>

#include "platform/SoundOutput.h"

namespace kalvo::site {
class Site;
}

// A lesson of 40 scenes and 20 minutes, made of the sample lesson's panels and animations.
namespace kalvo::bench {

inline constexpr char longLessonNumber[] = "ktkk_010101";
inline constexpr int longLessonScenes = 40;
inline constexpr int longLessonSeconds = 1200;

// Puts it in the sample lesson's place.
void putLongLesson(site::Site& site, const QByteArray& narration);

// A narration that tells the time: its two channels are a hand that goes round every two seconds.
QByteArray clockNarration();
// How far that sample of it lies from the start of the frame.
double gapMs(SoundSample heard, int frame);

}  // namespace kalvo::bench
