#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

namespace kalvo {

// The time bar: the position inside the current scene in percent, and a cover that locks it.
class TimeController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(bool visible READ isVisible NOTIFY changed)
    Q_PROPERTY(bool covered MEMBER m_covered NOTIFY changed)
    Q_PROPERTY(double value READ value NOTIFY valueChanged)
public:
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    void setCovered(bool covered);
    double value() const { return m_value; }
    void setValue(double percent);

    Q_INVOKABLE void pressThumb();
    Q_INVOKABLE void dragThumb(double percent);
    Q_INVOKABLE void releaseThumb();

signals:
    void onThumbPress();
    void onThumbDrag();
    void onThumbRelease();
    void showControls();

    void changed();
    void valueChanged();

private:
    bool m_visible = false;
    bool m_covered = false;
    double m_value = 0;
};

}  // namespace kalvo
