/*
 * Fills in the simulated IP data one layer at a time: ScenarioRunner names a layer, and add sets
 * its flag and takes its texts from the network tables, leaving the other layers as they are.
 */
#include "simulators/network/IpData.h"

#include "platform/Random.h"

namespace kalvo {
namespace {

using namespace network;

int drawSourcePort(Random& random) {
    const int port = random.below(10000);
    return port < 1024 ? port * 10 : port;
}

// Receiving mail gives an empty text, though add still sets h3 for it. PCs are numbered from 1,
// hence the index number - 1.
QString applicationData(const Scenario& scenario) {
    if (scenario.service == ServiceKind::Web)
        return "http:" + urlCBarray[scenario.destination].url();
    if (scenario.service == ServiceKind::SendMail)
        return QString("To:%1\nText:%2").arg(pcAddresses[scenario.number - 1].mail, mailBody);
    return {};
}

}  // namespace

void IpData::add(Layer layer, const Scenario& scenario, Random& random) {
    switch (layer) {
        // Lets the runner pass on a step's layer without checking whether it has one.
        case Layer::None:
            break;
        case Layer::ApplicationData:
            h3 = true;
            mailtext = applicationData(scenario);
            break;
        case Layer::TcpHeader:
            h2 = true;
            port_s = QString::number(drawSourcePort(random));
            port_d = serviceCBarray[int(scenario.service)].portno;
            break;
        case Layer::IpHeader:
            h1 = true;
            ipadd_s = myAddress.ip;
            ipadd_d = urlCBarray[scenario.destination].ip;
            break;
    }
}

}  // namespace kalvo
