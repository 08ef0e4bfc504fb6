#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

namespace kalvo {

// A formatted text of the overlay that a swipe scrolls by three lines.
class SwipeText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(QString richText MEMBER m_richText NOTIFY textChanged)
    Q_PROPERTY(int lineHeight MEMBER m_lineHeight NOTIFY textChanged)
    // The lines scrolled out at the top, and the most there can be, which the skin measures.
    Q_PROPERTY(int scrollV READ scrollV NOTIFY scrolled)
    Q_PROPERTY(int maxScrollV MEMBER m_maxScrollV NOTIFY scrolled)
public:
    void setText(const QString& richText, int lineHeight);
    int scrollV() const { return std::min(m_scrollV, m_maxScrollV); }

    Q_INVOKABLE void press(double y);
    Q_INVOKABLE void move(double y);
    Q_INVOKABLE void release();
    // One step forward for a direction above 0, one back for a direction below.
    Q_INVOKABLE void scroll(int direction);

signals:
    void textChanged();
    void scrolled();

private:
    QString m_richText;
    int m_lineHeight = 1;
    int m_scrollV = 0;
    int m_maxScrollV = 0;
    double m_pressY = 0;
    double m_offsetY = 0;
};

}  // namespace kalvo
