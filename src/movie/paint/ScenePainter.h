#pragma once

#include <QImage>

#include "movie/paint/SceneItem.h"

namespace kalvo {

class Stills;

// Paints a scene, or parts of it, for one frame. It has an allowance of work, so that no movie can
// keep it busy for ever; what goes beyond is left out.
class ScenePainter {
public:
    explicit ScenePainter(Stills* stills = nullptr) : m_stills(stills) {}

    // Over what the premultiplied image holds, and only inside the patches.
    void paint(const SceneItem& scene, QImage& image, const std::vector<QRect>& patches);

private:
    struct Surface;

    void paintItem(const SceneItem& item, Surface& surface);
    void paintDrawing(const SceneItem& item, Surface& surface);
    void paintStill(const SceneItem& item, QImage& picture, Surface& surface);
    void paintThroughLayer(const SceneItem& item, Surface& surface);
    QImage layerOf(const std::vector<SceneItem>& items, const QRect& area, bool asMask);
    bool spend(qint64 work);

    Stills* m_stills;
    // Counted in pixels touched.
    qint64 m_allowance = 2'000'000'000;
    qint64 m_layerPixels = 0;
};

}  // namespace kalvo
