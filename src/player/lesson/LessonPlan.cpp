#include "player/lesson/LessonPlan.h"

#include <algorithm>

#include "platform/Texts.h"
#include "player/lesson/LessonTimes.h"
#include "player/lesson/Level.h"

namespace kalvo {

LessonPlan LessonPlan::at(const QString& level, const xml::Nodes& sceneElements) {
    LessonPlan plan;
    for (size_t i = 0; i < sceneElements.size(); ++i) {
        KeptScene scene{sceneElements[i], secondsOf(sceneElements[i], "begin")};
        if (i + 1 < sceneElements.size())
            scene.end = secondsOf(sceneElements[i + 1], "begin");
        if (!isHiddenAt(level, xml::attribute(scene.element, "levelofdifficulty"))) {
            plan.sceneList.push_back(scene);
            continue;
        }
        plan.startsHidden |= i == 0;
        plan.skips.push_back(
            {frameAt(scene.begin), scene.end ? frameAt(*scene.end) : std::numeric_limits<int>::max()});
    }
    return plan;
}

SceneFrames::SceneFrames(const LessonPlan& plan, int totalFrames) : m_skips(plan.skips) {
    for (const KeptScene& scene : plan.sceneList)
        m_edges.push_back(m_edges.empty() && !plan.startsHidden ? 1 : std::max(frameAt(scene.begin), 1));
    m_edges.push_back(totalFrames - 2);
}

int SceneFrames::sceneFor(int frame, int sceneOnShow) const {
    int scene = sceneOnShow;
    // Never an earlier scene: begins that are out of order would send the lesson round in circles.
    for (int later = sceneOnShow + 1; size_t(later) + 1 < m_edges.size(); ++later) {
        // The last has no end: a late tick must not carry the narration past what completes the lesson.
        const bool isLast = size_t(later) + 2 == m_edges.size();
        if (frame >= sceneBeginFrame(later) && (isLast || frame < sceneEndFrame(later)))
            scene = later;
    }
    const bool isSkipped = std::ranges::any_of(
        m_skips, [&](const SkipRange& skip) { return skip.skipStart <= frame && frame < skip.skipEnd; });
    return isSkipped && scene == sceneOnShow ? scene + 1 : scene;
}

int SceneFrames::percentAt(int scene, int frame) const {
    const int length = sceneEndFrame(scene) - sceneBeginFrame(scene);
    return length > 0 ? std::clamp(wholePart(100.0 * (frame - sceneBeginFrame(scene)) / length), 0, 100) : 0;
}

int SceneFrames::frameAtPercent(int scene, double percent) const {
    const int begin = sceneBeginFrame(scene);
    return wholePart(begin + std::max(sceneEndFrame(scene) - begin, 0) * percent / 100);
}

int minutesAt(int frame) {
    constexpr int framesPerMinute = 60 * soundSwfFrameRate;
    return (frame + framesPerMinute / 2) / framesPerMinute;
}

}  // namespace kalvo
