#include "support/driver/ItemSearch.h"

#include <QQuickWindow>
#include <algorithm>

namespace kalvo::test {
namespace {

QList<QQuickItem*> childrenFromTop(const QQuickItem* item) {
    QList<QQuickItem*> children = item->childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    std::ranges::reverse(children);
    return children;
}

void collect(const QQuickItem* item, const QStringList& names, QList<QQuickItem*>& found) {
    for (QQuickItem* child : childrenFromTop(item)) {
        const bool matches = child->objectName() == names.first();
        if (matches && names.size() == 1)
            found << child;
        collect(child, matches && names.size() > 1 ? names.sliced(1) : names, found);
    }
}

bool takesPresses(const QQuickItem* item) {
    // Text accepts presses only for the sake of its links.
    return item->isEnabled() && (item->acceptedMouseButtons() & Qt::LeftButton) &&
           !item->inherits("QQuickText") && !item->inherits("QQuickOverlay");
}

}  // namespace

QQuickItem* findItem(QQuickItem* root, const QString& path) {
    QList<QQuickItem*> found;
    collect(root, path.split('/'), found);
    const auto seen = std::ranges::find_if(found, isSeen);
    return seen != found.end() ? *seen : found.value(0);
}

QQuickItem* pressTarget(QQuickItem* root, QPointF position) {
    const bool isInside = root->contains(root->mapFromScene(position));
    if (!root->isVisible() || (root->clip() && !isInside))
        return nullptr;
    for (QQuickItem* child : childrenFromTop(root)) {
        if (QQuickItem* target = pressTarget(child, position))
            return target;
    }
    return isInside && takesPresses(root) ? root : nullptr;
}

bool isInSight(const QQuickItem* item, QPointF position) {
    for (const QQuickItem* above = item->parentItem(); above; above = above->parentItem()) {
        if (above->clip() && !windowRect(above).contains(position))
            return false;
    }
    return QRectF({0, 0}, item->window()->size()).contains(position);
}

bool isSeen(const QQuickItem* item) {
    return item->isVisible() && item->opacity() > 0 && (!item->parentItem() || isSeen(item->parentItem()));
}

QRectF windowRect(const QQuickItem* item) {
    return item->mapRectToScene({0, 0, item->width(), item->height()});
}

}  // namespace kalvo::test
