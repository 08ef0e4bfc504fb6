#include "platform/Texts.h"
#include "simulators/calculation/CalculationUnit.h"
#include "support/Test.h"

namespace kalvo::test {

TEST(CalculationUnit, FormulasAreExactToTheLastDigit) {
    const struct {
        QString unit;
        double a, b, v;
        QString outputs;
        int points;
    } cases[] = {
        {"ktkk_010101", 100, 60, 65, "65 7.6923076923076925 720 60", 1},
        {"ktkk_010101", 100, 60, 100, "100 40 90 60", 42},
        {"ktkk_010101", 100, 80, 80, "80 50 0 80", 42},
        // From 120 on the result is 100 or more.
        {"ktkk_010101", 200, 60, 100, "100 80 90 60", 11},
        {"ktkk_010101", qQNaN(), 60, 100, "100 NaN 90 60", 0},
        {"ktkk_010105", 0, 28, 50, "50 44.642857142857146", 11},
        {"ktkk_010105", 0, 28, 100, "100 178.57142857142858", 11},
    };
    for (const auto& each : cases) {
        const CalculationUnit unit = CalculationUnit::of(each.unit);
        const Calculation calculation = unit.formula(
            unit, each.v, [&](const QString& field) { return field == "inputNum1" ? each.a : each.b; });
        QStringList outputs;
        for (const auto& [field, value] : calculation.outputs)
            outputs << numberText(value);
        EXPECT_EQ(outputs.join(' '), each.outputs);
        EXPECT_EQ(calculation.dataArray.size(), each.points) << each.outputs;
    }
}

}  // namespace kalvo::test
