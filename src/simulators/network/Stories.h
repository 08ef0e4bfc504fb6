#pragma once

namespace kalvo {

class Storyboard;

namespace network {

struct Scenario;

// Fills the storyboard with what the learner sees between the scenario's stops.
void tellStory(const Scenario& scenario, Storyboard& storyboard);

}  // namespace network
}  // namespace kalvo
