#pragma once

#include <QSet>

#include "movie/paint/SceneItem.h"

namespace kalvo {

// Walks a clip and all that is in it, and notes what is shown where.
class SceneBuilder {
public:
    // With drawings, and with areas that hold every pixel painted.
    static SceneItem forPainting(const Clip& movie, const QTransform& transform);
    // These two read no shapes: areas come from the sizes that the file states.
    static SceneItem measure(const Clip& clip);
    static SceneItem forPresses(const Clip& movie);

private:
    enum class Purpose { Painting, Measuring, Presses };

    // What an item inherits from the clips around it.
    struct Surroundings {
        QTransform matrix;
        ColorTransform color;
        size_t identity = 0;
        int maskNesting = 0;
        bool inMask = false;
    };

    SceneBuilder(Purpose purpose, qreal zoom) : m_purpose(purpose), m_zoom(zoom) {}

    SceneItem root(const Clip& movie, const QTransform& transform);
    SceneItem contentOf(const Clip& clip, const Surroundings& around);
    // Takes placements from `next` on, up to and including `lastDepth`.
    SceneItem groupOf(const Clip& clip, Placements::const_iterator& next, int lastDepth, Surroundings around);
    SceneItem itemAt(const Clip& holder, int depth, const Placement& placement, Surroundings around);
    template <typename MakeContent>
    SceneItem placed(const Placement& placement, Surroundings around, MakeContent makeContent);
    template <typename MakeDrawing>
    SceneItem leaf(const QRectF& box, const Surroundings& around, MakeDrawing makeDrawing);

    Purpose m_purpose;
    qreal m_zoom;
    QSet<quint64> m_drawingsHeld;
    qint64 m_bytesHeld = 0;
};

}  // namespace kalvo
