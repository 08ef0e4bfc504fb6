#pragma once

#include <QSize>

#include "stage/ScreenObject.h"

class QImage;
class QTransform;

namespace kalvo {

// What a kept scene of a lesson becomes. Its skin is laid out at the design size and scaled by the player.
class SceneObject : public kalvo::ScreenObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(QSize designSize READ designSize CONSTANT)
public:
    static constexpr QSize movieSize{600, 450};
    static constexpr QSize panelSize{800, 600};

    SceneObject(const QString& skinPath, QSize designSize)
        : ScreenObject(skinPath), m_designSize(designSize) {}

    QSize designSize() const { return m_designSize; }
    // The scene as it stands now, on white and without the player's title. Null when memory is short.
    QImage snapshot(QSize size) const;

    // The scene comes on show from its start, or goes.
    virtual void show() {}
    virtual void leave() {}
    // Follows the lesson's pause and play.
    virtual void setPlaying(bool) {}

protected:
    // `transform` leads from the design size to the image's pixels.
    virtual void drawInto(QImage&, const QTransform&) const {}

private:
    QSize m_designSize;
};

}  // namespace kalvo
