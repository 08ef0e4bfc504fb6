#include "player/effects/ActionTiming.h"

#include <cmath>

#include "player/lesson/LessonTimes.h"

namespace kalvo {
namespace {

constexpr int movingEmphasis = 5;

// A scene's cuts by their position, counted from 1.
class CutTable {
public:
    struct Cut {
        double begin;
        double duration;
    };

    CutTable(xml::Node scene, double sceneDur) {
        for (xml::Node cut : xml::children(xml::child(scene, "langtext"), "cut"))
            m_edges.append(secondsOf(cut, "begin"));
        m_edges.append(sceneDur);
    }

    // A number that names no cut stands for the whole scene, so that its percentages still tell a time.
    Cut namedBy(xml::Node node) const {
        const int number = int(numberOf(node, "cut_id"));
        if (number < 1 || number >= m_edges.size())
            return {0, m_edges.back()};
        return {m_edges[number - 1], m_edges[number] - m_edges[number - 1]};
    }

private:
    QList<double> m_edges;
};

void addWaypoints(ActionTiming& timing, const xml::Nodes& waypoints, const CutTable& cuts) {
    for (xml::Node pos : waypoints) {
        const CutTable::Cut cut = cuts.namedBy(pos);
        timing.posCutStart.append(cut.begin);
        timing.posCutDur.append(cut.duration);
    }
    // The end is timed from the cut of the waypoint before it, which is stretched to reach it.
    const size_t count = waypoints.size();
    if (count >= 2 &&
        xml::attribute(waypoints[count - 2], "cut_id") != xml::attribute(waypoints.back(), "cut_id")) {
        double& duration = timing.posCutDur[qsizetype(count) - 2];
        duration = std::trunc(100 * duration + timing.cutDur * percentOf(waypoints.back(), "end")) / 100;
    }
}

}  // namespace

QList<ActionTiming> actionTimingsOf(xml::Node scene, double sceneBegin, double sceneEnd) {
    const CutTable cuts(scene, sceneEnd - sceneBegin);
    QList<ActionTiming> timings;
    for (xml::Node action : xml::children(xml::child(scene, "animation"), "action")) {
        const int type = int(numberOf(action, "type"));
        const xml::Node start = type == movingEmphasis ? xml::child(action, "pos") : action;
        if (type == 0 || !start)
            continue;

        const CutTable::Cut cut = cuts.namedBy(start);
        ActionTiming timing{action, type, sceneBegin, sceneEnd, cut.begin, cut.duration};
        timing.animeBegin = sceneBegin + cut.begin + cut.duration * percentOf(start, "start") / 100;
        if (action.attribute("dur"))
            timing.animeDur = timing.animeBegin + secondsOf(action, "dur");
        if (type == movingEmphasis)
            addWaypoints(timing, xml::children(action, "pos"), cuts);
        timings.append(timing);
    }
    return timings;
}

}  // namespace kalvo
