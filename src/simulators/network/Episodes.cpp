/*
 * Writes recurring scenes, such as a DNS lookup or a TCP handshake, onto the storyboard as packet
 * trips and close-ups with fixed frames. Nothing is played here: a story takes a Span from
 * after(), hands it to a scene, and the scene divides it by shares. The scenario and the
 * storyboard are held by reference, so both must outlive the object.
 */
#include "simulators/network/Episodes.h"

#include <QHostAddress>

#include "simulators/network/NetworkMap.h"

namespace kalvo::network {
namespace {

// Router A has its own table; any other name gets router B's. The prefixes within a table do not
// overlap, so an address matches at most one row and the row order decides nothing.
QList<QStringList> routingTable(const QString& router) {
    if (router == "routerA") {
        return {{"192.0.2.0/25", "直接接続"},
                {"192.0.2.128/25", "直接接続"},
                {"198.51.100.0/24", "ルータB"},
                {"203.0.113.0/24", "ルータB"}};
    }
    return {{"192.0.2.0/24", "ルータA"},
            {"198.51.100.0/24", "直接接続"},
            {"203.0.113.0/25", "ルータC"},
            {"203.0.113.128/25", "ルータD"}};
}

}  // namespace

Episodes::Episodes(const Scenario& scenario, Storyboard& storyboard)
    : m_scenario(scenario), m_storyboard(storyboard) {}

// Valid from step 1 to the number of steps, as the index is not checked. In setWebsite1, after(7)
// runs from 252, where step 7 resumes, to 278, where step 8 stops. The last step has no successor
// and runs to finalFrame.
Span Episodes::after(int step) const {
    const auto& steps = m_scenario.steps;
    return {steps[step - 1].nextFrame,
            step < int(steps.size()) ? steps[step].stopFrame : m_scenario.finalFrame};
}

PacketTrip& Episodes::send(const QString& tone, const QStringList& labels, const QString& from,
                           const QString& to, Span travel, int until) {
    return m_storyboard.trips.emplace_back(
        PacketTrip{tone, labels, routeBetween(from, to), travel.first, travel.last, until});
}

void Episodes::introduce() {
    show({"list",
          1,
          client,
          "データの流れを追ってみましょう",
          {{"① サービスを選ぶ", "WEB・メール"},
           {"② 宛先を選ぶ", "URL・PC"},
           {"③ 「実行」を押す", "「次へ」で進む"}}});
}

// The frames mark the rows from the top down, so there may be fewer frames than rows. The list
// must not be empty, because its first frame also opens the close-up.
void Episodes::buildIpData(const QList<int>& frames) {
    show({"list",
          frames.first(),
          client,
          "IPデータの組み立て",
          {{"アプリケーション層データ", "送る内容"}, {"TCPヘッダ", "ポート番号"}, {"IPヘッダ", "IPアドレス"}},
          frames});
}

void Episodes::lookUpAddress(Span query, Span lookUp, Span answer) {
    const bool isWeb = m_scenario.service == ServiceKind::Web;
    const auto nameOf = [isWeb](const Destination& each) { return isWeb ? each.webHost() : each.domain; };
    const QString ip = destination().ip;

    send("control", {"問合せ"}, client, "dns", query.part(0.1, 0.9), lookUp.last);
    show({"list",
          query.first,
          "dns",
          "DNSサーバへの問い合わせ",
          {{"名前", nameOf(destination())}, {"IPアドレス", "？"}}});

    // The scenario's destination has to be among these entries, or indexOf gives -1 and search
    // marks no row. The index leaves out the heading row.
    const QList<int> known = isWeb ? QList{1, 2, 3, 4} : QList{1, 5, 6};
    QList<QStringList> rows{{isWeb ? "ホスト名" : "メールのドメイン", "IPアドレス"}};
    for (const int entry : known)
        rows.append({nameOf(urlCBarray[entry]), urlCBarray[entry].ip});
    search(lookUp, "dns", "DNSサーバの対応表", rows, known.indexOf(m_scenario.destination));

    send("control", {"応答"}, "dns", client, answer.part(0.1, 0.8), answer.last);
    show({"list",
          answer.first,
          client,
          "DNSサーバからの応答",
          {{"IPアドレス", ip}, {"名前", nameOf(destination())}},
          {answer.at(0.8)}});
}

void Episodes::consultRoutes(const QString& router, Span span) {
    const QList<QStringList> routes = routingTable(router);
    const auto match = std::ranges::find_if(routes, [this](const QStringList& route) {
        return QHostAddress(destination().ip).isInSubnet(QHostAddress::parseSubnet(route.first()));
    });
    search(span, router, device(router).title + "のルーティングテーブル",
           QList<QStringList>{{"宛先ネットワーク", "転送先"}} + routes, match - routes.begin());
}

// The cursor runs down the table and comes to rest on the row that matches.
void Episodes::search(Span span, const QString& device, const QString& title, const QList<QStringList>& rows,
                      qsizetype match) {
    // For match 1 in frames 42 to 93 the picks are 62 and 83, at shares 0.4 and 0.8. The last
    // fifth of the span leaves the matching row marked.
    QList<int> picks;
    for (int row = 0; row <= match; ++row)
        picks << span.at(0.8 * (row + 1) / qreal(match + 1));
    show({"table", span.first, device, title, rows, picks});
}

void Episodes::connect(Span span) {
    exchange(span, "コネクションの確立",
             {{"SYN", "接続の要求"}, {"SYN+ACK", "了解と接続の要求"}, {"ACK", "了解"}});
    m_storyboard.connection = routeBetween(client, destination().server);
    m_storyboard.connectFrame = span.last;
}

void Episodes::disconnect(Span span) {
    exchange(span, "コネクションの切断",
             {{"FIN", "切断の要求"}, {"FIN+ACK", "了解と切断の要求"}, {"ACK", "了解"}});
    // Only the end frame is set here; the line itself was recorded by connect.
    m_storyboard.disconnectFrame = span.last;
}

// Segments that go to and fro between the client and the server.
void Episodes::exchange(Span span, const QString& title, const QList<QStringList>& segments) {
    QString from = client;
    QString to = destination().server;
    QList<int> picks;
    const auto count = qreal(segments.size());
    for (int index = 0; index < count; ++index) {
        // The count is a qreal so that these divisions keep their fractions. Frames 157 to 185
        // split at 166 and 176, and each segment ends one frame early, so it is gone when the
        // reply sets out.
        const Span travel = span.part(index / count, (index + 1) / count);
        send("control", {segments[index].first()}, from, to, {travel.first, travel.last - 1},
             travel.last - 1);
        picks << travel.first;
        from.swap(to);
    }
    show({"list", span.first, destination().server, title, segments, picks});
}

}  // namespace kalvo::network
