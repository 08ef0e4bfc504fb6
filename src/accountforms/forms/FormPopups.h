#pragma once

#include <QSizeF>
#include <functional>

#include "accountforms/forms/AddressWindow.h"
#include "connector/CrmFault.h"

namespace kalvo {

// What a form shows over the whole app area: its modal messages, newest on top, and the address picker.
class FormPopups : public kalvo::ScreenObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a form")
    Q_PROPERTY(Kind kind READ kind NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QSizeF area MEMBER area NOTIFY changed)
    Q_PROPERTY(kalvo::AddressWindow* addressWindow READ addressWindow NOTIFY changed)
public:
    // AlertCustom has two buttons and AlertCustom2 one; AlertBox is the app's standard alert.
    enum Kind { None, AlertCustom, AlertCustom2, AlertBox };
    Q_ENUM(Kind)

    FormPopups(bool debug, QObject* parent);

    // A message that is open already is not opened again.
    void open(Kind kind, const QString& message, std::function<void()> onCommit = {});
    void openBusyLine(Kind kind = AlertCustom);
    // The busy-line message or, with the debug switch on, the fault's own text.
    void openFault(Kind kind, const CrmFault& fault);
    // Closes the topmost message.
    Q_INVOKABLE void close(bool commit);

    Kind kind() const { return m_open.isEmpty() ? None : m_open.last().kind; }
    QString message() const { return m_open.isEmpty() ? QString() : m_open.last().message; }

    AddressWindow* addressWindow() const { return m_addressWindow.get(); }
    void setAddressWindow(ScreenPtr<AddressWindow> window);

    // The app area, which decides the place of the form's own pop-ups.
    QSizeF area;

private:
    struct Popup {
        Kind kind;
        QString message;
        std::function<void()> onCommit;
    };

    bool m_debug;
    QList<Popup> m_open;
    ScreenPtr<AddressWindow> m_addressWindow;
};

}  // namespace kalvo
