#include "platform/DeviceFacts.h"

#include <QGuiApplication>
#include <QScreen>

namespace kalvo {

DeviceFacts DeviceFacts::ofThisDevice() {
    const QString product = QSysInfo::productType();
    const QString name = product == "macos" ? "Mac OS" : product == "windows" ? "Windows" : product;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return {
        .osText = name + ' ' + QSysInfo::productVersion(),
        .versionText = product.toUpper() + ' ' + qVersion(),
        .screenPixels = screen->size() * screen->devicePixelRatio(),
        .runtimeDpi = designDpi * screen->devicePixelRatio(),
    };
}

}  // namespace kalvo
