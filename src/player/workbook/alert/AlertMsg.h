#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointer>

namespace kalvo {

// A modal message with an OK button. The skin of its owner shows it with an AlertMsgSkin.
class AlertMsg : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Utils owns the only one")
    // Null while the alert is closed.
    Q_PROPERTY(QObject* owner READ owner NOTIFY changed)
    Q_PROPERTY(QString title MEMBER m_title NOTIFY changed)
    Q_PROPERTY(QString message MEMBER m_message NOTIFY changed)
public:
    QObject* owner() const { return m_owner; }

    void open(QObject* owner, const QString& message, const QString& title) {
        m_owner = owner;
        m_message = message;
        m_title = title;
        emit changed();
    }

    Q_INVOKABLE void close() {
        m_owner = nullptr;
        emit changed();
    }

signals:
    void changed();

private:
    QPointer<QObject> m_owner;
    QString m_title;
    QString m_message;
};

}  // namespace kalvo
