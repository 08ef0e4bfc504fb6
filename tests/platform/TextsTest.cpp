#include "platform/Texts.h"

#include <QDateTime>
#include <cmath>

#include "support/Test.h"

namespace kalvo::test {

TEST(Texts, NumbersAreAsShortAsTheyCanBe) {
    const std::pair<double, const char*> cases[] = {
        {2, "2"},           {-0.0, "0"},
        {61.234, "61.234"}, {100.0 / 3, "33.333333333333336"},
        {1e6, "1000000"},   {1e21, "1e+21"},
        {1e-6, "0.000001"}, {1.5e-7, "1.5e-7"},
        {NAN, "NaN"},       {-INFINITY, "-Infinity"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(numberText(value), text);
}

TEST(Texts, BadNumbersFromOutsideStayHarmless) {
    EXPECT_EQ(toNumber(" 1.5\n"), 1.5);
    EXPECT_EQ(toNumber(""), 0);
    EXPECT_EQ(toNumber("0x1F"), 31);
    EXPECT_TRUE(std::isnan(toDecimalNumber("0x1F")));
    EXPECT_EQ(toDecimalNumber(" -1.5e2 "), -150);
    EXPECT_TRUE(std::isnan(toNumber("12px")));
    EXPECT_EQ(wholePart(toNumber("inf")), 0);
    EXPECT_EQ(wholePart(-2.9), -2);
    EXPECT_EQ(wholePart(1e300), INT_MAX);
}

TEST(Texts, DatesAreZeroPadded) {
    EXPECT_EQ(dateTimeText({QDate(2015, 3, 2), QTime(9, 5, 3)}), "2015-03-02 09:05:03");
}

}  // namespace kalvo::test
