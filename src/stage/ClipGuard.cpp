#include "stage/ClipGuard.h"

#include <QQuickWindow>

namespace kalvo {

ClipGuard::ClipGuard(QQuickItem* parent) : QQuickItem(parent) {
    connect(this, &QQuickItem::windowChanged, this, &ClipGuard::watch);
}

void ClipGuard::watch(QQuickWindow* window) {
    disconnect(m_eachFrame);
    if (!window || window->rendererInterface()->graphicsApi() != QSGRendererInterface::Software)
        return;
    m_eachFrame = connect(window, &QQuickWindow::afterAnimating, this, [this] {
        if (isVisible())
            setOpacity(isClippedAway() ? 0 : 1);
    });
}

bool ClipGuard::isClippedAway() const {
    // A drawing need not reach its item's edges, so only the middle counts.
    const double dx = width() * 0.3;
    const double dy = height() * 0.3;
    QRectF inSight = mapRectToScene(boundingRect().adjusted(dx, dy, -dx, -dy));
    for (const QQuickItem* above = parentItem(); above; above = above->parentItem()) {
        if (above->clip())
            inSight &= above->mapRectToScene(above->clipRect());
    }
    return inSight.isEmpty();
}

}  // namespace kalvo
