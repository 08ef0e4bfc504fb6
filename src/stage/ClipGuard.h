#pragma once

#include <QQuickItem>

namespace kalvo {

// Holds Shapes that may be scrolled out of sight. Without a graphics card Qt draws a shape that is
// wholly clipped away as if nothing clipped it, so there this item turns transparent meanwhile.
class ClipGuard : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit ClipGuard(QQuickItem* parent = nullptr);

private:
    void watch(QQuickWindow* window);
    bool isClippedAway() const;

    QMetaObject::Connection m_eachFrame;
};

}  // namespace kalvo
