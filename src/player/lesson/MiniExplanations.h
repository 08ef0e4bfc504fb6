#pragma once

#include "core/views/ViewInterfaces.h"
#include "platform/Xml.h"

namespace kalvo {

// The mini explanations that a level shows, of these `item` elements.
QList<miniexpObj> miniExplanationsAt(const QString& level, const xml::Nodes& items);

}  // namespace kalvo
