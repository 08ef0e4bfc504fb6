#pragma once

#include <QList>
#include <numeric>

#include "platform/Random.h"

namespace kalvo {

// Every order is as likely as any other.
template <typename List>
void shuffle(List& list, Random& random) {
    for (qsizetype left = std::ssize(list); left > 1; --left)
        std::swap(list[left - 1], list[random.below(left)]);
}

// The numbers from 0 to count - 1, shuffled.
inline QList<int> randomOrder(qsizetype count, Random& random) {
    QList<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    shuffle(order, random);
    return order;
}

}  // namespace kalvo
