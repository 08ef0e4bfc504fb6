#pragma once

#include <QQuickItem>
#include <stdexcept>

// Finding things in the tree of items as a user would see them.
namespace kalvo::test {

struct DriverError : std::runtime_error {
    explicit DriverError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// The topmost visible item at that path of object names, else a hidden one, else null.
QQuickItem* findItem(QQuickItem* root, const QString& path);
// The item that a press at that point of the window would reach first, if any.
QQuickItem* pressTarget(QQuickItem* root, QPointF position);
// Whether the point lies inside the window and inside every ancestor that clips.
bool isInSight(const QQuickItem* item, QPointF position);
// Visible, and not faded out.
bool isSeen(const QQuickItem* item);
QRectF windowRect(const QQuickItem* item);

}  // namespace kalvo::test
