#pragma once

#include <optional>
#include <vector>

#include "simulators/network/NetworkTables.h"
#include "simulators/network/TaskText.h"

namespace kalvo::network {

enum class Then { Waits, PlaysOn };

// The parts of the IP data.
enum class Layer { None, ApplicationData, TcpHeader, IpHeader };

// One stop of a scenario, and what a press on Next does there.
struct Step {
    int stopFrame;
    int nextFrame;
    std::optional<TaskText> message = {};
    Then then = Then::PlaysOn;
    Layer addsOnArrival = Layer::None;
    Layer addsOnPress = Layer::None;
    bool nextStaysShown = false;
    // Where the arrival sends the message line, if anywhere.
    int msgbarFrame = 0;
};

struct Scenario {
    QString flag;
    ServiceKind service;
    // Which URL or PC leads to it, from 1.
    int number;
    // An entry of urlCBarray.
    int destination;
    std::vector<Step> steps;
    int finalFrame;
    bool nextShownAtOnce = true;
};

inline constexpr int firstFrame = 3;

// Null when that choice has no scenario. Receiving mail has only number 1.
const Scenario* findScenario(ServiceKind service, int number);

}  // namespace kalvo::network
