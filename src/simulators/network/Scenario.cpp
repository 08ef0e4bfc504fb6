/*
 * Holds the timetable of the scenarios as stops, resume frames and layer changes, and looks one up
 * by service and number. ScenarioRunner acts on the steps during play, while Stories.cpp addresses
 * them by position, counted from 1, so inserting or removing a step shifts the scenes after it.
 * Stop frames rise through each list and stay below the final frame.
 */
#include "simulators/network/Scenario.h"

#include <algorithm>

namespace kalvo::network {
namespace {

using enum TaskText;
using Steps = std::vector<Step>;

// Web and send-mail scenarios all begin by building the IP data and asking the DNS server.
Steps afterLookUp(const Steps& rest) {
    // The IP header is added on arrival at 156, because the DNS answer that supplies its
    // destination address plays from 94 to 156.
    Steps steps{
        {3, 4, AddTcpHeader, Then::Waits, Layer::None, Layer::TcpHeader, true},
        {4, 5, AskDns},
        {41, 42},
        {93, 94},
        {156, 157, Connect, Then::PlaysOn, Layer::IpHeader},
    };
    steps.insert(steps.end(), rest.begin(), rest.end());
    return steps;
}

Steps webSteps(const Step& sendHtml, const Step& disconnect) {
    return afterLookUp({{185, 186, ConsultRoutes}, {251, 252, ForwardToServer}, sendHtml, disconnect});
}

Steps localMailSteps() {
    return afterLookUp({{184, 185, ConsultRoutes}, {251, 252}, {319, 320, Disconnect}});
}

Steps remoteMailSteps(const Step& consultRoutes, const Step& reassemble, const Step& disconnect) {
    return afterLookUp({{184, 185, ConsultRoutes}, {251, 252, Split}, consultRoutes, reassemble, disconnect});
}

Steps receiveSteps() {
    // The first stop is as late as 92 because the incoming mail plays from frame 3. The press at
    // 94 adds no layer itself: it jumps to 95, where the arrival adds the IP header.
    return {
        {92, 93, SetApplicationData, Then::Waits, Layer::None, Layer::ApplicationData, true},
        {93, 94, AddTcpHeader, Then::Waits, Layer::None, Layer::TcpHeader, false},
        {94, 95, AddIpHeader, Then::Waits, Layer::None, Layer::None, true},
        {95, 96, Connect, Then::PlaysOn, Layer::IpHeader, Layer::None, false, 36},
        {124, 125, AskPopServer},
        {153, 154, DeliverMail},
        {184, 185, Disconnect},
    };
}

}  // namespace

const Scenario* findScenario(ServiceKind service, int number) {
    using enum ServiceKind;
    // Static, so that the returned pointer and the runner's reference stay valid. When mail is
    // sent, the number is the recipient's PC and the destination its mail server, so PCs 1 and 2
    // share entry 1.
    static const Scenario scenarios[] = {
        {"setWebsite1", Web, 1, 1, webSteps({278, 313, SendHtml}, {337, 338, Disconnect}), 358},
        {"setWebsite2", Web, 2, 2, webSteps({297, 298, SendHtml}, {342, 343, Disconnect}), 363},
        {"setWebsite3", Web, 3, 3, webSteps({312, 313, SendHtml}, {370, 371, Disconnect}), 391},
        {"setWebsite4", Web, 4, 4, webSteps({312, 313, SendHtml}, {370, 371, Disconnect}), 391},
        {"setSendmail1", SendMail, 1, 1, localMailSteps(), 351, false},
        {"setSendmail2", SendMail, 2, 1, localMailSteps(), 351},
        {"setSendmail3", SendMail, 3, 5,
         remoteMailSteps({319, 320, ConsultRoutes}, {365, 366, Reassemble}, {438, 439, Disconnect}), 459},
        {"setSendmail4", SendMail, 4, 6,
         remoteMailSteps({334, 335, ConsultRoutes}, {380, 381, Reassemble}, {453, 454, Disconnect}), 474},
        {"setReceivedmail", ReceiveMail, 1, 1, receiveSteps(), 208, false},
    };
    const auto found = std::ranges::find_if(scenarios, [&](const Scenario& scenario) {
        return scenario.service == service && scenario.number == number;
    });
    return found == std::end(scenarios) ? nullptr : found;
}

}  // namespace kalvo::network
