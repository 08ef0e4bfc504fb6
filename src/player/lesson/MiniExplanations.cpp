#include "player/lesson/MiniExplanations.h"

#include "player/lesson/Level.h"

namespace kalvo {

QList<miniexpObj> miniExplanationsAt(const QString& level, const xml::Nodes& items) {
    QList<miniexpObj> shown;
    for (xml::Node item : items) {
        if (isHiddenAt(level, xml::attribute(item, "levelofdifficulty")))
            continue;
        shown.append({xml::attribute(item, "scene_id"), xml::attribute(item, "img_src"),
                      xml::attribute(item, "text_src"), xml::text(item)});
    }
    return shown;
}

}  // namespace kalvo
