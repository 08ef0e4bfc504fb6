#pragma once

#include <QList>

#include "platform/Random.h"

namespace kalvo {

// The numbers from 0 to count - 1, every order of them as likely as any other.
inline QList<int> randomOrder(qsizetype count, Random& random) {
    QList<int> order;
    for (int n = 0; n < count; ++n)
        order.insert(random.below(n + 1), n);
    return order;
}

}  // namespace kalvo
