#pragma once

#include <QString>

#include "platform/DeviceFacts.h"

namespace kalvo {

// The header and footer sizes of a device, in its own pixels.
struct Metrics {
    int setHdHeight = 0;
    int setHdButtonHeight = 0;
    int setHdRightSpace = 0;
    int setHdGapSpace = 0;
    int setHdLeftSpace = 0;
    int setFtHeight = 0;
    int setFtButtonHeight = 0;
    int setFtBottomSpace = 0;
    int setFtGapSpace = 0;
    int setFtRightSpace = 0;
    int getStatusBarHeight = 0;
    // Device pixels per layout unit.
    double vpScale = 1;

    double inLayoutUnits(int pixels) const { return pixels / vpScale; }
    bool operator==(const Metrics&) const = default;
};

Metrics metricsOf(const DeviceFacts& device);
// "smartPhone" or "tablet".
QString deviceTypeOf(const DeviceFacts& device);
// "MAC", "WINDOWS", "IOS", and "ANDROID" for everything else.
QString deviceOsOf(const DeviceFacts& device);
// The text up to its first blank; all of it when it has none or begins with one.
QString returnFirstWord(const QString& text);

}  // namespace kalvo
