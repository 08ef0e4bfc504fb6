#pragma once

#include <QStringList>
#include <QUrl>
#include <type_traits>

#include "platform/Texts.h"

namespace kalvo {

// Writes a line to the trace output: the logging category "kalvo", shown with
// QT_LOGGING_RULES=kalvo.debug=true.
void traceLine(const QString& line);

// The texts of the given values, joined with single blanks.
template <typename... Values>
QString joinWithBlanks(const Values&... values) {
    const auto text = []<typename T>(const T& value) -> QString {
        if constexpr (std::is_same_v<T, bool>)
            return value ? "true" : "false";
        else if constexpr (std::is_arithmetic_v<T>)
            return numberText(double(value));
        else if constexpr (std::is_same_v<T, QUrl>)
            return value.toString();
        else
            return value;
    };
    return QStringList{text(values)...}.join(' ');
}

template <typename... Values>
void trace(const Values&... values) {
    traceLine(joinWithBlanks(values...));
}

}  // namespace kalvo
