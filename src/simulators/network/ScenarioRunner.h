#pragma once

#include <QtQml/qqmlregistration.h>

#include "activities/host/FrameStepper.h"
#include "movie/ArtworkTimeline.h"
#include "simulators/network/IpData.h"
#include "simulators/network/Storyboard.h"

namespace kalvo {

// Plays one scenario from stop to stop. Until it is started it stands on frame 1, which is the
// picture of the start screen.
class ScenarioRunner : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the network simulator")
    Q_PROPERTY(int currentFrame READ currentFrame NOTIFY currentFrameChanged)
    Q_PROPERTY(kalvo::Storyboard* storyboard READ storyboard CONSTANT)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(int msgbarFrame MEMBER m_msgbarFrame NOTIFY changed)
    Q_PROPERTY(QVariant ipdata READ ipdata NOTIFY changed)
    Q_PROPERTY(bool started MEMBER m_started NOTIFY changed)
    Q_PROPERTY(bool nextShown MEMBER m_nextShown NOTIFY changed)
    Q_PROPERTY(bool arrowPlays READ arrowPlays CONSTANT)
    Q_PROPERTY(bool finished READ isFinished NOTIFY changed)
public:
    ScenarioRunner(const network::Scenario& scenario, QObject* parent);

    // Starting again goes back to the first stop and keeps the headers that are there.
    void start();
    Q_INVOKABLE void next();
    void setMessage(TaskText message);

    const network::Scenario& scenario() const { return m_scenario; }
    int currentFrame() const { return m_timeline.currentFrame(); }
    Storyboard* storyboard() { return &m_storyboard; }
    QString message() const { return wordingOf(m_message); }
    QVariant ipdata() const { return QVariant::fromValue(m_ipdata); }
    bool arrowPlays() const { return !receivesMail(); }
    bool isFinished() const { return m_finished; }

signals:
    void changed();
    void currentFrameChanged();

private:
    bool receivesMail() const { return m_scenario.service == network::ServiceKind::ReceiveMail; }
    void add(network::Layer layer);
    void resumeAt(int frame, network::Then then);
    void onEnterFrame_mcStop();

    const network::Scenario& m_scenario;
    ArtworkTimeline m_timeline;
    FrameStepper m_stepper;
    Storyboard m_storyboard;
    IpData m_ipdata;
    TaskText m_message = TaskText::ChooseService;
    int m_msgbarFrame = 1;
    // The step whose action Next holds.
    const network::Step* m_step = nullptr;
    bool m_started = false;
    bool m_nextShown = false;
    bool m_finished = false;
};

}  // namespace kalvo
