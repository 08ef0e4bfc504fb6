#include "simulators/network/Storyboard.h"

#include <QLineF>
#include <algorithm>

namespace kalvo {
namespace {

constexpr qreal pieceSpacing = 30;

QPointF pointAlong(const QPolygonF& route, qreal distance) {
    for (qsizetype corner = 1; corner < route.size(); ++corner) {
        const QLineF leg(route[corner - 1], route[corner]);
        if (distance < leg.length())
            return leg.pointAt(distance / leg.length());
        distance -= leg.length();
    }
    return route.last();
}

}  // namespace

qreal lengthOf(const QPolygonF& route) {
    qreal length = 0;
    for (qsizetype corner = 1; corner < route.size(); ++corner)
        length += QLineF(route[corner - 1], route[corner]).length();
    return length;
}

QPointF PacketTrip::positionAt(qreal frame, int piece) const {
    const qreal progress = std::clamp((frame - first) / std::max(last - first, 1), 0.0, 1.0);
    const qreal front = std::lerp(startDistance, lengthOf(route), progress);
    return pointAlong(route, std::max(front - piece * pieceSpacing, 0.0));
}

int CloseUp::pickedRow(int frame) const {
    const auto picked = std::ranges::count_if(pickFrames, [frame](int pick) { return pick <= frame; });
    const int headings = kind == "table" ? 1 : 0;
    return picked == 0 ? -1 : int(picked) - 1 + headings;
}

int Storyboard::closeUpAt(int frame) const {
    return int(std::ranges::count_if(closeUps,
                                     [frame](const CloseUp& each) { return each.first <= frame; })) -
           1;
}

}  // namespace kalvo
