#pragma once

#include "stage/ScreenObject.h"

namespace kalvo {

// A permanent child of the root that fills the window while navigation shows it.
class View : public kalvo::ScreenObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibleChanged)
public:
    using ScreenObject::ScreenObject;

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) {
        if (std::exchange(m_visible, visible) != visible)
            emit visibleChanged();
    }

    // Every view change hides all views first. This follows only when it did not show this one again.
    virtual void viewLeft() {}
    // Called at every view change, so that only one view zooms at a time.
    virtual void removeGestureEvent() {}
    virtual void removeDragEvent() {}

signals:
    void visibleChanged();

private:
    bool m_visible = false;
};

}  // namespace kalvo
