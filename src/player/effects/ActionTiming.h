#pragma once

#include <QList>

#include "platform/Xml.h"

namespace kalvo {

// When one `action` of an animation scene takes place, in seconds on the narration.
struct ActionTiming {
    xml::Node animeXML;
    int type = 0;
    double sceneBegin = 0;
    double sceneEnd = 0;
    // The action's cut, from the scene's begin.
    double cutBegin = 0;
    double cutDur = 0;
    double animeBegin = 0;
    // The time at which the effect ends; 0 when it stays.
    double animeDur = 0;
    // The cut of each waypoint of a moving emphasis.
    QList<double> posCutStart;
    QList<double> posCutDur;
};

// In document order. An action or waypoint that names no cut of the scene is timed over the whole
// scene; a moving emphasis without waypoints, which has no rectangle, is left out.
QList<ActionTiming> actionTimingsOf(xml::Node scene, double sceneBegin, double sceneEnd);

}  // namespace kalvo
