#pragma once

#include <QString>

class QDateTime;

// Numbers and dates as the texts that records, files and screens use.
namespace kalvo {

// The shortest decimal text that reads back as the same number: "2", "1.5", "33.333333333333336".
// Below 1e-6 and from 1e21 on it has an exponent ("1e-7"); also "NaN", "Infinity" and "-Infinity".
QString numberText(double value);

// The number that a whole text stands for, blanks around it aside: 0 when empty, NaN when it is none.
// "0x1F" reads as hexadecimal.
double toNumber(const QString& text);
// The same for decimal numbers only: "0x1F" is none.
double toDecimalNumber(const QString& text);

// The number without its fraction; 0 for NaN, and the nearest limit for what an int cannot hold.
int wholePart(double value);

// "2015-03-02 09:05:03"
QString dateTimeText(const QDateTime& time);

}  // namespace kalvo
