#pragma once

#include <QSize>
#include <QString>

namespace kalvo {

// Layout units are pixels at this density.
inline constexpr double designDpi = 160;

// What the app knows of the device. Handed in at start-up, so that tests can be any device.
struct DeviceFacts {
    QString osText = "Linux";     // "Mac OS 13.1", "Windows 10", ...
    QString versionText = "LNX";  // the runtime's build: "IOS 6.4.2" on iOS
    QSize screenPixels{1024, 768};
    double runtimeDpi = designDpi;

    static DeviceFacts ofThisDevice();
};

}  // namespace kalvo
