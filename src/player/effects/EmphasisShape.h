#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>
#include <QRectF>

#include "player/effects/TweenTrack.h"

namespace kalvo {

// A highlight rectangle or a pop-up text that lies over a scene, in the scene's 600 × 450 units.
class EmphasisShape : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(QRectF rect MEMBER m_rect NOTIFY moved)
    Q_PROPERTY(double alpha MEMBER m_alpha NOTIFY faded)
    Q_PROPERTY(QColor color MEMBER m_color CONSTANT)
    Q_PROPERTY(bool isPopup MEMBER m_isPopup CONSTANT)
    Q_PROPERTY(QString text MEMBER m_text CONSTANT)
    // From the top of a pop-up's box.
    Q_PROPERTY(double textY MEMBER m_textY CONSTANT)
public:
    EmphasisShape(const QColor& color, const QRectF& rect, QObject* parent);
    // The box is sized for its text, in pixels of the window and not in the scene's units.
    EmphasisShape(const QString& text, QPointF position, QObject* parent);

    void moveTo(int frame, double duration, const QRectF& rect);
    void fadeTo(int frame, double duration, double alpha) { m_alphaTrack.add(frame, duration, alpha); }
    void seek(int frame);

signals:
    void moved();
    void faded();

private:
    QRectF m_rect;
    double m_alpha = 0;
    QColor m_color;
    bool m_isPopup = false;
    QString m_text;
    double m_textY = 0;
    TweenTrack m_alphaTrack;
    TweenTrack m_x{m_rect.x()}, m_y{m_rect.y()}, m_width{m_rect.width()}, m_height{m_rect.height()};
};

}  // namespace kalvo
