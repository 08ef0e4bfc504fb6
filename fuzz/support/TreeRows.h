#pragma once

#include <algorithm>

#include "core/tree/MyObjFlattenedList.h"

namespace kalvo::fuzzing {

// Shows a tree in a list, opens its first rows and closes them again. Its ids may repeat.
inline void browse(MyObj tree) {
    MyObjFlattenedList list;
    list.setRoot(std::move(tree));
    constexpr int taps = 30;
    for (int tap = 0; tap < 2 * taps; ++tap)
        list.toggleRow(std::min(tap, 2 * taps - 1 - tap));
    list.filterByName("1");
}

}  // namespace kalvo::fuzzing
