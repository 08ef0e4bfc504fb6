#include "stage/ScreenObject.h"

#include "platform/Http.h"

namespace kalvo {

ScreenObject::ScreenObject(const QString& skinPath, QObject* parent)
    : QObject(parent), m_skin("qrc:/qt/qml/Kalvo/" + skinPath) {}

void ScreenObject::retire() {
    for (HttpCall* call : findChildren<HttpCall*>())
        call->cancel();
    emit retired();
    deleteLater();
}

}  // namespace kalvo
