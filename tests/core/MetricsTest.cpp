#include "core/Metrics.h"

#include "support/Test.h"

namespace kalvo::test {

TEST(Metrics, InchesBecomeWholePixels) {
    EXPECT_EQ(metricsOf({"Mac OS 13", "", {2048, 1536}, 320}),
              (Metrics{156, 57, 38, 29, 59, 120, 100, 6, 199, 38, 0, 2}));
    EXPECT_EQ(metricsOf({"Mac OS 13", "", {1136, 640}, 320}),
              (Metrics{126, 86, 47, 55, 47, 97, 81, 4, 140, 80, 0, 2}));
}

TEST(Metrics, TheDeviceDecidesTypeStatusBarAndHeader) {
    const struct {
        DeviceFacts device;
        const char* os;
        const char* type;
        int statusBar;
        int header;
    } cases[] = {
        {{"Windows 10", "WIN 1", {768, 576}}, "WINDOWS", "tablet", 0, 78},  // exactly six inches
        {{"Mac", "MAC 1", {767, 576}}, "MAC", "smartPhone", 0, 63},
        {{"iPhone OS", "IOS 1", {1300, 700}}, "IOS", "tablet", 20, 78},
        {{"iPhone OS", "IOS 1", {700, 1301}}, "IOS", "tablet", 40, 78},
        {{"Linux 6", "LNX 1", {1300, 700}}, "ANDROID", "tablet", 0, 58},
        {{" Windows", "AND 1", {1301, 700}}, "ANDROID", "tablet", 0, 38},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.device.osText.toStdString());
        EXPECT_EQ(deviceOsOf(row.device), row.os);
        EXPECT_EQ(deviceTypeOf(row.device), row.type);
        EXPECT_EQ(metricsOf(row.device).getStatusBarHeight, row.statusBar);
        EXPECT_EQ(metricsOf(row.device).setHdHeight, row.header);
    }
}

}  // namespace kalvo::test
