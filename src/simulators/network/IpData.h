#pragma once

#include <QObject>

#include "simulators/network/Scenario.h"

namespace kalvo {

class Random;

// The picture of the IP data, which fills in as a scenario goes on.
struct IpData {
    Q_GADGET
    Q_PROPERTY(bool h1 MEMBER h1)
    Q_PROPERTY(bool h2 MEMBER h2)
    Q_PROPERTY(bool h3 MEMBER h3)
    Q_PROPERTY(QString ipadd_s MEMBER ipadd_s)
    Q_PROPERTY(QString ipadd_d MEMBER ipadd_d)
    Q_PROPERTY(QString port_s MEMBER port_s)
    Q_PROPERTY(QString port_d MEMBER port_d)
    Q_PROPERTY(QString mailtext MEMBER mailtext)
public:
    // Each TCP header draws a new source port.
    void add(network::Layer layer, const network::Scenario& scenario, Random& random);

    // Whether the IP header, the TCP header and the application-layer data are there.
    bool h1 = false, h2 = false, h3 = false;
    QString ipadd_s, ipadd_d;
    QString port_s, port_d;
    QString mailtext;
};

}  // namespace kalvo
