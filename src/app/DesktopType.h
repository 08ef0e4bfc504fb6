#pragma once

#include <QtQml/qqml.h>

#include "platform/Desktop.h"

namespace kalvo {

// Makes the platform's Desktop known to QML, which shows its save dialog.
struct DesktopType {
    Q_GADGET
    QML_FOREIGN(kalvo::Desktop)
    QML_ANONYMOUS
};

}  // namespace kalvo
