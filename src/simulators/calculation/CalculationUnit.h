#pragma once

#include <QList>
#include <QPointF>
#include <QString>
#include <functional>

namespace kalvo {

// What a formula gives for one position of the slider.
struct Calculation {
    // Values for the simulation movie's text fields, by name.
    QList<std::pair<QString, double>> outputs;
    // The field that is set in the app's own type.
    QString formattedField;
    // Points are (slider quantity, -result), so that results grow upwards.
    QPointF current;
    QList<QPointF> dataArray;
};

// The number that stands in a text field of the simulation movie.
using GivenValues = std::function<double(const QString& field)>;

// The built-in facts of a lesson unit. The defaults are those of a unit that has none.
struct CalculationUnit {
    int correctNum = 0;
    int sliderMinimum = 0;
    int sliderMaximum = 10;
    int sliderStep = 1;
    double graAxisXMax = qQNaN();
    double graAxisYMax = qQNaN();
    Calculation (*formula)(const CalculationUnit& unit, double v, const GivenValues& given) = nullptr;

    static CalculationUnit of(const QString& scoNum);
    // The nearest value that the slider can stand on.
    int snapped(double value) const;
};

}  // namespace kalvo
