#include "simulators/calculation/CalculationUnit.h"

#include <algorithm>

namespace kalvo {
namespace {

// A current a divides between v and the branch r + b, where r keeps the combined resistance at b.
Calculation branchCurrent(const CalculationUnit& unit, double v, const GivenValues& given) {
    const double a = given("inputNum1");
    const double b = given("inputNum2");
    const auto resistance = [b](double x) { return x - b == 0 ? 0 : (b * b) / (x - b); };
    const auto result = [&](double x) { return (x * a) / ((x + resistance(x)) + b); };

    Calculation calculation{
        {{"inputNum3", v}, {"outputNum1", result(v)}, {"outputNum2", resistance(v)}, {"outputNum3", b}},
        "outputNum3",
        {v, -result(v)},
        {}};
    if (v == unit.sliderMinimum) {
        calculation.dataArray = {calculation.current};
        return calculation;
    }
    for (int x = unit.sliderMinimum; x <= unit.sliderMaximum; x += unit.sliderStep) {
        if (result(x) < 100)
            calculation.dataArray << QPointF(x, -result(x));
    }
    return calculation;
}

// The active power at the voltage v, in a resistance b in series with a reactance of 28 ohms.
Calculation activePower(const CalculationUnit& unit, double v, const GivenValues& given) {
    constexpr double reactance = 28;
    const double b = given("inputNum2");
    const auto result = [b](double x) { return (x * x * b) / (b * b + reactance * reactance); };

    Calculation calculation{{{"inputNum1", v}, {"outputNum1", result(v)}}, "outputNum1", {v, -result(v)}, {}};
    for (int x = unit.sliderMinimum; x <= unit.sliderMaximum; x += unit.sliderStep)
        calculation.dataArray << QPointF(x, -result(x));
    return calculation;
}

}  // namespace

CalculationUnit CalculationUnit::of(const QString& scoNum) {
    if (scoNum == "ktkk_010101")
        return {3, 65, 270, 5, 300, 100, branchCurrent};
    if (scoNum == "ktkk_010105")
        return {3, 0, 100, 10, 200, 200, activePower};
    return {};
}

int CalculationUnit::snapped(double value) const {
    const int steps = qRound((value - sliderMinimum) / sliderStep);
    return std::clamp(sliderMinimum + steps * sliderStep, sliderMinimum, sliderMaximum);
}

}  // namespace kalvo
