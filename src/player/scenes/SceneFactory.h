#pragma once

#include "platform/Xml.h"
#include "player/scenes/SceneObject.h"

namespace kalvo {

// The object of a `scene` element of the held lesson file, its loads under way. Null for an unknown type.
ScreenPtr<SceneObject> makeScene(xml::Node scene);

}  // namespace kalvo
