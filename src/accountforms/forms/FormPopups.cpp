#include "accountforms/forms/FormPopups.h"

#include "platform/Trace.h"

namespace kalvo {

FormPopups::FormPopups(bool debug, QObject* parent)
    : ScreenObject("AccountForms/forms/FormPopupsSkin.qml", parent), m_debug(debug) {}

void FormPopups::open(Kind kind, const QString& message, std::function<void()> onCommit) {
    if (std::ranges::count(m_open, message, &Popup::message) == 0)
        m_open.append({kind, message, std::move(onCommit)});
    emit changed();
}

void FormPopups::openBusyLine(Kind kind) {
    open(kind, "回線が混雑している可能性があります。お手数ですがしばらくしてから再度登録してください。");
}

void FormPopups::openFault(Kind kind, const CrmFault& fault) {
    trace("handleFault", fault.dump());
    m_debug ? open(kind, fault.dump()) : openBusyLine(kind);
}

void FormPopups::close(bool commit) {
    if (m_open.isEmpty())
        return;
    const Popup closed = m_open.takeLast();
    emit changed();
    if (commit && closed.onCommit)
        closed.onCommit();
}

void FormPopups::setAddressWindow(ScreenPtr<AddressWindow> window) {
    m_addressWindow = std::move(window);
    emit changed();
}

}  // namespace kalvo
