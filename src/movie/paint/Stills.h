#pragma once

#include <QHash>
#include <QImage>

#include "movie/paint/SceneItem.h"

namespace kalvo {

// Finished pictures of the small drawings that stand still. When something moves across them,
// copying them back is many times quicker than painting their paths again.
class Stills {
public:
    // Forgets whatever has changed or gone.
    void nextFrame(const SceneItem& scene);
    // Where the item's picture is kept, a null image at first. Null if it is not worth keeping.
    QImage* pictureOf(const SceneItem& item);

private:
    struct Entry {
        bool isKept = false;
        QImage picture;
    };

    void takeOver(const SceneItem& item, QHash<size_t, Entry>& before, qreal& pixelsLeft);

    QHash<size_t, Entry> m_entries;
};

}  // namespace kalvo
