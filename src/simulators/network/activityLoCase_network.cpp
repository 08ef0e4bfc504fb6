#include "simulators/network/activityLoCase_network.h"

#include "activities/host/fActivityView.h"
#include "platform/Trace.h"
#include "simulators/network/NetworkMap.h"

namespace kalvo {
namespace {

using namespace network;

const Scenario& startScenario() {
    return *findScenario(ServiceKind::Web, 1);
}

}  // namespace

void activityLoCase_network::creationComplete() {
    connect(host().zoom(), &ZoomDrag::zoomEnd, this, [] { trace("ZoomEnd", host().zoom()->scale()); });
    initScreen();
}

void activityLoCase_network::initScreen() {
    m_service = ServiceKind::None;
    m_urlIndex = m_pcNumber = 0;
    m_execEnabled = false;
    load(startScenario());
    emit changed();
}

void activityLoCase_network::load(const Scenario& scenario) {
    // The skin still shows the previous one until it hears of the change.
    if (m_runner)
        m_runner->deleteLater();
    m_runner = new ScenarioRunner(scenario, this);
}

void activityLoCase_network::selectedServiceCB(int index) {
    if (index == serviceIndex())
        return;
    m_service = ServiceKind(index);
    prompt(servicePrompt());
}

void activityLoCase_network::selectedUrlCB(int index) {
    if (index == m_urlIndex)
        return;
    m_urlIndex = index;
    prompt(index == 0 ? TaskText::ChooseUrl : TaskText::PressExec);
}

void activityLoCase_network::choosePc(int number) {
    m_pcNumber = number;
    prompt(TaskText::PressExec);
}

void activityLoCase_network::prompt(TaskText message) {
    if (message == TaskText::PressExec)
        m_execEnabled = true;
    m_runner->setMessage(message);
    emit changed();
}

TaskText activityLoCase_network::servicePrompt() const {
    using enum TaskText;
    return std::array{ChooseService, ChooseUrl, ChoosePc, PressExec}[serviceIndex()];
}

const Scenario* activityLoCase_network::chosenScenario() const {
    return findScenario(m_service, urlShown() ? m_urlIndex : mailShown() ? m_pcNumber : 1);
}

void activityLoCase_network::exec() {
    m_execEnabled = false;
    const Scenario* scenario = chosenScenario();
    if (!scenario)
        return prompt(servicePrompt());
    if (scenario != &startScenario())
        load(*scenario);
    trace("Network scenario", scenario->flag);
    m_runner->start();
    emit changed();
}

void activityLoCase_network::reset() {
    if (m_runner->isFinished())
        initScreen();
}

QVariantList activityLoCase_network::devices() {
    return variantsOf(allDevices());
}

QVariantList activityLoCase_network::wires() {
    return variantsOf(allWires());
}

QStringList activityLoCase_network::services() {
    QStringList texts;
    for (const ServiceEntry& entry : serviceCBarray)
        texts << entry.service;
    return texts;
}

QStringList activityLoCase_network::urls() {
    QStringList texts{urlCBarray[0].domain};
    for (int server = 1; server <= webServerCount; ++server)
        texts << urlCBarray[server].url();
    return texts;
}

QString activityLoCase_network::destination() const {
    return m_pcNumber == 0 ? "" : pcAddresses[m_pcNumber - 1].mail;
}

bool activityLoCase_network::showsStartMovie() const {
    return &m_runner->scenario() == &startScenario();
}

}  // namespace kalvo
