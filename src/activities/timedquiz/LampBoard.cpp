#include "activities/timedquiz/LampBoard.h"

#include <QJSEngine>

namespace kalvo {
namespace {

constexpr int groupCount = 10;
// The frame of the light program at which each group of second-lamps lights.
constexpr int groupFrames[groupCount] = {51, 54, 57, 60, 63, 77, 80, 83, 86, 89};

ArtworkTimeline* makeLamp(int totalFrames, const Timeline::Labels& labels, std::initializer_list<int> stops,
                          int outFrame, QObject* board) {
    auto* lamp = new ArtworkTimeline(totalFrames, labels, board);
    // The artwork fetches lamps through a call, which would otherwise hand them over.
    QJSEngine::setObjectOwnership(lamp, QJSEngine::CppOwnership);
    for (const int frame : stops)
        lamp->stopAt(frame);
    lamp->setAction(outFrame, [lamp] { lamp->gotoAndStop(1); });
    return lamp;
}

}  // namespace

LampBoard::LampBoard() {
    while (m_secondLamps.size() < secondLampCount) {
        auto* lamp = makeLamp(54, {{"off", 13}, {"rainbow", 25}}, {12, 30, 36, 42, 48}, 24, this);
        lamp->setAction(54, [lamp] { lamp->gotoAndStop("rainbow"); });
        m_secondLamps << lamp;
    }
    while (m_correctLamps.size() < correctLampCount)
        m_correctLamps << makeLamp(17, {{"off", 7}}, {6, 17}, 11, this);
    setUpLightProgram();
}

void LampBoard::turnOn() {
    for (Timeline* lamp : m_secondLamps + m_correctLamps)
        lamp->play();
}

void LampBoard::turnOff() {
    for (Timeline* lamp : m_secondLamps + m_correctLamps)
        lamp->gotoAndPlay("off");
}

void LampBoard::setUpLightProgram() {
    m_lightProg1.setAction(2, [this] { turnOn(); });
    m_lightProg1.setAction(37, [this] { turnOff(); });
    for (int group = 1; group <= groupCount; ++group)
        m_lightProg1.setAction(groupFrames[group - 1], [this, group] { lightProgramStep(group); });
    m_lightProg1.setAction(102, [this] { m_lightProg1.gotoAndPlay("loop"); });
    m_lightProg1.play();
}

// A group is every tenth second-lamp. As one lights, the group half a turn away goes out.
void LampBoard::lightProgramStep(int group) {
    const int opposite = (group + 4) % groupCount + 1;
    for (int offset = 0; offset < secondLampCount; offset += groupCount) {
        secondLamp(offset + group)->play();
        secondLamp(offset + opposite)->gotoAndPlay("off");
    }
    // The correct-lamps swap at the start of each run: the even ones first, then the odd ones.
    if (group != 1 && group != 6)
        return;
    for (int number = 1; number <= correctLampCount; ++number) {
        if ((number % 2 == 0) == (group == 1))
            correctLamp(number)->play();
        else
            correctLamp(number)->gotoAndPlay("off");
    }
}

}  // namespace kalvo
