#pragma once

#include <optional>

#include "platform/Xml.h"

namespace kalvo {

struct KeptScene {
    xml::Node element;
    // Seconds on the narration. A scene ends where the next one of the file begins, hidden or not;
    // the file's last scene ends with the narration.
    double begin = 0;
    std::optional<double> end;
};

// The frames from skipStart up to, but not including, skipEnd belong to a hidden scene.
struct SkipRange {
    int skipStart = 0;
    int skipEnd = 0;

    bool operator==(const SkipRange&) const = default;
};

// A lesson's scenes as one level sees them.
struct LessonPlan {
    static LessonPlan at(const QString& level, const xml::Nodes& sceneElements);

    std::vector<KeptScene> sceneList;
    std::vector<SkipRange> skips;
    bool startsHidden = false;
};

// Where the kept scenes of a plan lie on a narration of a given length. The stretch of a hidden
// scene counts to the kept scene before it.
class SceneFrames {
public:
    SceneFrames(const LessonPlan& plan, int totalFrames);

    int sceneBeginFrame(int scene) const { return m_edges.at(size_t(scene)); }
    int sceneEndFrame(int scene) const { return m_edges.at(size_t(scene) + 1); }
    // The scene that belongs on show at that frame. Inside a skip range it is the next kept one,
    // which is one beyond the last when only hidden scenes follow.
    int sceneFor(int frame, int sceneOnShow) const;

    // The time bar's value, and back.
    int percentAt(int scene, int frame) const;
    int frameAtPercent(int scene, double percent) const;

private:
    // Each scene's begin, and the last one's end.
    std::vector<int> m_edges;
    std::vector<SkipRange> m_skips;
};

// To the nearest minute.
int minutesAt(int frame);

}  // namespace kalvo
