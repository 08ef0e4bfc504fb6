#include "player/lesson/Level.h"

namespace kalvo {

bool isHiddenAt(const QString& level, const QString& mark) {
    if (level == "A")
        return mark == "A" || mark == "D";
    if (level == "B")
        return mark == "B" || mark == "D" || mark == "E";
    if (level == "C")
        return mark == "C" || mark == "E";
    return true;
}

bool isHiddenFromQuizAt(const QString& level, const QString& mark) {
    return mark == "K" || isHiddenAt(level, mark);
}

}  // namespace kalvo
