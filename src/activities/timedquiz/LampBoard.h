#pragma once

#include <QtQml/qqmlregistration.h>

#include "movie/ArtworkTimeline.h"

namespace kalvo {

// The timed quiz's ring of 60 second-lamps and 12 correct-lamps, with the light program that
// attracts the learner until the start. A lamp that plays lights up and stays lit.
class LampBoard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the timed quiz")
public:
    static constexpr int secondLampCount = 60;
    static constexpr int correctLampCount = 12;

    // The light program runs from the beginning.
    LampBoard();

    // Lamps count from 1.
    Q_INVOKABLE kalvo::Timeline* secondLamp(int number) const { return m_secondLamps[number - 1]; }
    Q_INVOKABLE kalvo::Timeline* correctLamp(int number) const { return m_correctLamps[number - 1]; }

    void stopLightProgram() { m_lightProg1.stop(); }
    void turnOff();
    void correctLight(int number) { correctLamp(number)->play(); }

private:
    void turnOn();
    void setUpLightProgram();
    void lightProgramStep(int group);

    QList<Timeline*> m_secondLamps;
    QList<Timeline*> m_correctLamps;
    ArtworkTimeline m_lightProg1{102, {{"loop", 50}}};
};

}  // namespace kalvo
