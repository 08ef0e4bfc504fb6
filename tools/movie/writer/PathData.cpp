/*
 * Cuts path data into numbers and single characters, then builds the path in one loop that takes
 * tokens from the front of the list. The last command letter stays in force, so numbers without a
 * letter repeat it. Faulty data ends the parse with a SourceError.
 */
#include "writer/PathData.h"

#include "writer/Expression.h"

#include <QRegularExpression>

namespace kalvo::writer {

QPainterPath parsePathData(const QString& data) {
    // A minus sign or a second point begins a new number: "10-5" gives 10 and -5, "1.5.5" gives
    // 1.5 and .5.
    static const QRegularExpression token(R"(-?(\d+\.?\d*|\.\d+)(e[-+]?\d+)?|[^\s,])");
    QStringList tokens;
    for (const auto& match : token.globalMatch(data))
        tokens << match.captured();

    QPainterPath path;
    QPointF origin;
    const auto number = [&] {
        if (tokens.isEmpty())
            throw SourceError{"the path data ends too early"};
        return toNumber(tokens.takeFirst());
    };
    const auto point = [&] {
        // x is taken in its own statement because C++ leaves the order of function arguments open.
        const double x = number();
        return origin + QPointF(x, number());
    };

    QChar letter = 'M';
    while (!tokens.isEmpty()) {
        if (tokens.first()[0].isLetter())
            letter = tokens.takeFirst()[0];
        const QPointF current = path.currentPosition();
        origin = letter.isLower() ? current : QPointF();
        switch (letter.toUpper().toLatin1()) {
            case 'M':
                path.moveTo(point());
                // Further pairs after a move are lines: "M0 0 10 0" draws to (10, 0).
                letter = letter.isLower() ? 'l' : 'L';
                break;
            case 'L':
                path.lineTo(point());
                break;
            case 'H':
                path.lineTo(origin.x() + number(), current.y());
                break;
            case 'V':
                path.lineTo(current.x(), origin.y() + number());
                break;
            case 'Q': {
                const QPointF control = point();
                path.quadTo(control, point());
                break;
            }
            case 'C': {
                const QPointF first = point();
                const QPointF second = point();
                path.cubicTo(first, second, point());
                break;
            }
            case 'Z':
                path.closeSubpath();
                // Z takes no number, so if it stayed in force, a number after it would keep the
                // loop running forever.
                letter = 'M';
                break;
            default:
                throw SourceError{QString("unknown path command \"%1\"").arg(letter)};
        }
    }
    return path;
}

}  // namespace kalvo::writer
