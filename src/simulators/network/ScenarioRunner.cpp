/*
 * Drives one scenario from stop to stop over a storyboard that is written once, at construction.
 * start and next send the timeline on through resumeAt, and onEnterFrame_mcStop halts it at the
 * following stop and picks the step that next will carry out.
 */
#include "simulators/network/ScenarioRunner.h"

#include <algorithm>

#include "platform/Random.h"
#include "simulators/network/Stories.h"

namespace kalvo {

using namespace network;

ScenarioRunner::ScenarioRunner(const Scenario& scenario, QObject* parent)
    : QObject(parent), m_scenario(scenario), m_timeline(scenario.finalFrame), m_storyboard(this) {
    tellStory(scenario, m_storyboard);
    connect(&m_timeline, &Timeline::currentFrameChanged, this, &ScenarioRunner::currentFrameChanged);
}

void ScenarioRunner::start() {
    m_started = true;
    m_nextShown = m_scenario.nextShownAtOnce;
    // Until the first stop is reached, next finds no step and returns.
    m_step = nullptr;
    if (!receivesMail())
        add(Layer::ApplicationData);
    resumeAt(firstFrame, receivesMail() ? Then::PlaysOn : Then::Waits);
    setMessage(receivesMail() ? TaskText::MailArrived : TaskText::SetApplicationData);
}

void ScenarioRunner::next() {
    if (!m_step)
        return;
    const Step& step = *m_step;
    add(step.addsOnPress);
    m_nextShown = step.nextStaysShown;
    resumeAt(step.nextFrame, step.then);
    // Comes last, since its signal also announces the new layer and the state of Next. A step
    // without a message keeps the current one.
    setMessage(step.message.value_or(m_message));
}

void ScenarioRunner::setMessage(TaskText message) {
    m_message = message;
    emit changed();
}

void ScenarioRunner::add(Layer layer) {
    m_ipdata.add(layer, m_scenario, Random::instance());
}

// The watcher is armed during the jump, so a stop on the target frame applies at the next tick.
void ScenarioRunner::resumeAt(int frame, Then then) {
    m_stepper.frameControl(m_timeline, frame, [this, then] {
        m_timeline.addFrameListener(this, &ScenarioRunner::onEnterFrame_mcStop);
        if (then == Then::PlaysOn)
            m_timeline.play();
    });
}

void ScenarioRunner::onEnterFrame_mcStop() {
    const auto step = std::ranges::find(m_scenario.steps, currentFrame(), &Step::stopFrame);
    m_finished = currentFrame() == m_scenario.finalFrame;
    if (step == m_scenario.steps.end() && !m_finished)
        return;

    // The watcher has to go, or further ticks on this frame would apply the arrival again.
    m_timeline.removeFrameListener(this, &ScenarioRunner::onEnterFrame_mcStop);
    m_timeline.stop();
    // On the final frame the search may have found no step, so the iterator is not dereferenced
    // then.
    m_step = m_finished ? nullptr : &*step;
    m_nextShown = !m_finished;
    if (m_step) {
        add(m_step->addsOnArrival);
        if (m_step->msgbarFrame != 0)
            m_msgbarFrame = m_step->msgbarFrame;
    }
    emit changed();
}

}  // namespace kalvo
