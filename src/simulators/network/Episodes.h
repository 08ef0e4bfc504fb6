#pragma once

#include "simulators/network/Scenario.h"
#include "simulators/network/Storyboard.h"

namespace kalvo::network {

// The frames that play between two stops.
struct Span {
    int first;
    int last;

    int at(qreal share) const { return qRound(first + (last - first) * share); }
    Span part(qreal from, qreal to) const { return {at(from), at(to)}; }
};

// What several scenarios have in common, written onto a storyboard. Each episode fits itself
// into the frames that it is given.
class Episodes {
public:
    static constexpr const char* client = "myAddress";

    Episodes(const Scenario& scenario, Storyboard& storyboard);

    // What plays after the press at that step, counted from 1.
    Span after(int step) const;
    const Destination& destination() const { return urlCBarray[m_scenario.destination]; }

    // The packet stays at its goal up to frame `until`.
    PacketTrip& send(const QString& tone, const QStringList& labels, const QString& from, const QString& to,
                     Span travel, int until);
    void show(CloseUp closeUp) { m_storyboard.closeUps << std::move(closeUp); }

    void introduce();
    // The frames at which each layer is added.
    void buildIpData(const QList<int>& frames);
    void lookUpAddress(Span query, Span search, Span answer);
    void connect(Span span);
    void consultRoutes(const QString& router, Span span);
    void disconnect(Span span);

private:
    void search(Span span, const QString& device, const QString& title, const QList<QStringList>& rows,
                qsizetype match);
    void exchange(Span span, const QString& title, const QList<QStringList>& segments);

    const Scenario& m_scenario;
    Storyboard& m_storyboard;
};

}  // namespace kalvo::network
