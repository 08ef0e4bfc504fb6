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

// Deals again for as long as the deal lays the answer out already, unless every deal would, as one
// tile alone does; then the first deal stands.
template <typename Deal, typename IsSolved>
auto dealUnsolved(const Deal& deal, const IsSolved& isSolved, bool canBeUnsolved) {
    auto dealt = deal();
    while (canBeUnsolved && isSolved(dealt))
        dealt = deal();
    return dealt;
}

// The numbers from 0 to count - 1, shuffled.
inline QList<int> randomOrder(qsizetype count, Random& random) {
    QList<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    shuffle(order, random);
    return order;
}

}  // namespace kalvo
