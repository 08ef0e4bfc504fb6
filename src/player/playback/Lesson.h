#pragma once

#include "movie/Movie.h"
#include "player/lesson/LessonPlan.h"
#include "player/scenes/SceneObject.h"

namespace kalvo {

// All that is loaded for one lesson. Nothing of it outlives this.
struct Lesson {
    xml::Document document;
    LessonPlan plan;
    // By the index in plan.sceneList.
    std::vector<ScreenPtr<SceneObject>> sceneObj;
    // Only heard and counted, never shown.
    std::unique_ptr<Movie> mainSoundSwf;
};

}  // namespace kalvo
