#include "platform/Texts.h"

#include <QDateTime>
#include <QLocale>
#include <cmath>
#include <limits>

namespace kalvo {

QString numberText(double value) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0)
        return "0";
    if (std::abs(value) >= 1e-6 && std::abs(value) < 1e21)
        return QString::number(value, 'f', QLocale::FloatingPointShortest);
    return QString::number(value, 'e', QLocale::FloatingPointShortest).replace("e-0", "e-");
}

double toNumber(const QString& text) {
    const QString trimmed = text.trimmed();
    if (!trimmed.startsWith("0x", Qt::CaseInsensitive))
        return toDecimalNumber(trimmed);
    bool isNumber = false;
    const double value = double(trimmed.toULongLong(&isNumber, 16));
    return isNumber ? value : std::numeric_limits<double>::quiet_NaN();
}

double toDecimalNumber(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return 0;
    bool isNumber = false;
    const double value = trimmed.toDouble(&isNumber);
    return isNumber && std::isfinite(value) ? value : std::numeric_limits<double>::quiet_NaN();
}

int wholePart(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : int(std::clamp<double>(value, Limits::min(), Limits::max()));
}

QString dateTimeText(const QDateTime& time) {
    return time.toString("yyyy-MM-dd HH:mm:ss");
}

}  // namespace kalvo
