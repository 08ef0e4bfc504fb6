#include "core/Metrics.h"

#include <cmath>

namespace kalvo {
namespace {

struct Inches {
    int Metrics::*metric;
    double tablet;
    double phone;
};

constexpr Inches inchTable[] = {
    {&Metrics::setHdHeight, 0.48872727272727273, 0.39569877300613493},
    {&Metrics::setHdButtonHeight, 0.18036363636363636, 0.27007361963190185},
    {&Metrics::setHdRightSpace, 0.11927272727272727, 0.1473128834355828},
    {&Metrics::setHdGapSpace, 0.09076363636363635, 0.17472944785276076},
    {&Metrics::setHdLeftSpace, 0.1861818181818182, 0.1473128834355828},
    {&Metrics::setFtHeight, 0.37527272727272726, 0.3036282208588957},
    {&Metrics::setFtButtonHeight, 0.3141818181818182, 0.2537055214723926},
    {&Metrics::setFtBottomSpace, 0.0192, 0.015140490797546013},
    {&Metrics::setFtGapSpace, 0.6248727272727272, 0.4394834355828221},
    {&Metrics::setFtRightSpace, 0.11927272727272727, 0.25084110429447853},
};

}  // namespace

Metrics metricsOf(const DeviceFacts& device) {
    Metrics metrics{.vpScale = device.runtimeDpi / designDpi};
    const bool isTablet = deviceTypeOf(device) == "tablet";
    for (const Inches& row : inchTable)
        metrics.*row.metric = int((isTablet ? row.tablet : row.phone) * device.runtimeDpi);

    const int statusBar =
        std::max(device.screenPixels.width(), device.screenPixels.height()) > 1300 ? 40 : 20;
    if (const QString os = deviceOsOf(device); os == "IOS")
        metrics.getStatusBarHeight = statusBar;
    else if (os == "ANDROID")
        metrics.setHdHeight -= statusBar;
    return metrics;
}

QString deviceTypeOf(const DeviceFacts& device) {
    const double diagonal = std::hypot(device.screenPixels.width(), device.screenPixels.height());
    return diagonal / device.runtimeDpi < 6 ? "smartPhone" : "tablet";
}

QString deviceOsOf(const DeviceFacts& device) {
    const QString os = returnFirstWord(device.osText);
    if (os == "Mac" || os == "Windows")
        return os.toUpper();
    return returnFirstWord(device.versionText) == "IOS" ? "IOS" : "ANDROID";
}

QString returnFirstWord(const QString& text) {
    const qsizetype blank = text.indexOf(' ');
    return blank > 0 ? text.left(blank) : text;
}

}  // namespace kalvo
