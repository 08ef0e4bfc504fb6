/*
 * Describes the drawn network as a tree rooted at router A and derives the wires and packet routes
 * from it. Each device stores its way to the root, and routeBetween joins two such ways after
 * cutting off the end they share. Device names are the lookup keys, so they have to agree with the
 * server names in urlCBarray.
 */
#include "simulators/network/NetworkMap.h"

#include <algorithm>

#include "simulators/network/NetworkTables.h"

namespace kalvo::network {
namespace {

QPolygonF before(const QList<QPointF>& points, const QPolygonF& way) {
    return points + way;
}

QList<Device> buildDevices() {
    const QPolygonF a(QList<QPointF>{{308, 150}});
    const QPolygonF b = before({{454, 150}}, a);
    const QPolygonF c = before({{574, 92}, {530, 92}, {530, 150}}, b);
    const QPolygonF d = before({{574, 280}, {530, 280}, {530, 150}}, b);
    const auto own = [&](qreal y) { return before({{204, y}, {204, 150}}, a); };
    // Devices beyond router C or D hang on a vertical wire at x 626 that meets the router at its
    // own height: behind(c, 34) goes from 626,34 to 626,92 and on to router C at 574,92.
    const auto behind = [](const QPolygonF& router, qreal y) {
        return before({{626, y}, {626, router.first().y()}}, router);
    };
    const auto& pcs = pcAddresses;
    const QString host = "ホスト部 ";
    return {
        {"myAddress", "laptop", "クライアント", {86, 64}, own(64), myAddress.ip, myAddress.mail},
        {"pc1", "monitor", "PC1", {86, 150}, own(150), pcs[0].ip, pcs[0].mail, 1},
        {"pc2", "monitor", "PC2", {86, 236}, own(236), pcs[1].ip, pcs[1].mail, 2},
        {"dns", "server", "DNSサーバ", {86, 322}, own(322), "192.0.2.53"},
        {"routerA", "router", "ルータA", a.first(), a},
        {"routerB", "router", "ルータB", b.first(), b},
        {"routerC", "router", "ルータC", c.first(), c},
        {"routerD", "router", "ルータD", d.first(), d},
        {"sv1", "server", "サーバ1", {308, 50}, before({{308, 92}}, a), urlCBarray[1].ip},
        {"sv2", "server", "サーバ2", {454, 50}, before({{454, 92}}, b), urlCBarray[2].ip},
        {"sv3", "server", "サーバ3", {742, 34}, behind(c, 34), urlCBarray[3].ip},
        {"pop3", "server", "POPサーバ", {742, 92}, behind(c, 92), {}, urlCBarray[5].domain},
        {"pc3", "monitor", "PC3", {742, 150}, behind(c, 150), host + pcs[2].ip, pcs[2].mail, 3},
        {"sv4", "server", "サーバ4", {742, 222}, behind(d, 222), urlCBarray[4].ip},
        {"pop4", "server", "POPサーバ", {742, 280}, behind(d, 280), {}, urlCBarray[6].domain},
        {"pc4", "monitor", "PC4", {742, 338}, behind(d, 338), host + pcs[3].ip, pcs[3].mail, 4},
    };
}

}  // namespace

const QList<Device>& allDevices() {
    static const QList<Device> devices = buildDevices();
    return devices;
}

// The name must exist; the assertion checks this in debug builds only. The reference stays valid
// because the list is static and constant.
const Device& device(const QString& name) {
    const auto found = std::ranges::find(allDevices(), name, &Device::name);
    Q_ASSERT(found != allDevices().end());
    return *found;
}

QList<QPolygonF> allWires() {
    QList<QPolygonF> wires;
    for (const Device& each : allDevices())
        wires << before({each.centre}, each.way);
    return wires;
}

// From myAddress to dns, both ways end in 204,150 and 308,150. The loop drops 308,150, which
// leaves 204,64 to 204,150 to 204,322. Two equal names give a single point, so such a packet
// stands still.
QPolygonF routeBetween(const QString& from, const QString& to) {
    QPolygonF out = device(from).way;
    QPolygonF back = device(to).way;
    // Both ways end at the root; the packet turns where they meet.
    while (out.size() > 1 && back.size() > 1 && out[out.size() - 2] == back[back.size() - 2]) {
        out.removeLast();
        back.removeLast();
    }
    std::ranges::reverse(back);
    // The meeting point ends one half and begins the other, so it is skipped once.
    return out + back.sliced(1);
}

}  // namespace kalvo::network
