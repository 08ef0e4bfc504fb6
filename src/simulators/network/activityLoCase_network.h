#pragma once

#include "activities/host/Activity.h"
#include "simulators/network/ScenarioRunner.h"

namespace kalvo {

// The network-flow simulator: the learner's choices on the start screen, and the scenario that
// they lead to.
class activityLoCase_network : public kalvo::Activity {
    Q_OBJECT
    QML_NAMED_ELEMENT(NetworkSimulator)
    QML_UNCREATABLE("Made by the activity host")
    Q_PROPERTY(kalvo::ScenarioRunner* runner MEMBER m_runner NOTIFY changed)
    Q_PROPERTY(QVariantList devices READ devices CONSTANT)
    Q_PROPERTY(QVariantList wires READ wires CONSTANT)
    Q_PROPERTY(QStringList services READ services CONSTANT)
    Q_PROPERTY(QStringList urls READ urls CONSTANT)
    Q_PROPERTY(QString mailBody READ mailBody CONSTANT)
    Q_PROPERTY(int serviceIndex READ serviceIndex NOTIFY changed)
    Q_PROPERTY(int urlIndex MEMBER m_urlIndex NOTIFY changed)
    Q_PROPERTY(bool urlShown READ urlShown NOTIFY changed)
    Q_PROPERTY(bool mailShown READ mailShown NOTIFY changed)
    Q_PROPERTY(QString destination READ destination NOTIFY changed)
    Q_PROPERTY(bool pcsTakePresses READ showsStartMovie NOTIFY changed)
    Q_PROPERTY(bool execEnabled MEMBER m_execEnabled NOTIFY changed)
public:
    activityLoCase_network() : Activity("Simulators/network/NetworkSkin.qml") {}

    void creationComplete() override;

    Q_INVOKABLE void selectedServiceCB(int index);
    Q_INVOKABLE void selectedUrlCB(int index);
    // From 1 to 4.
    Q_INVOKABLE void choosePc(int number);
    Q_INVOKABLE void exec();
    // After the final stop: back to a fresh start screen.
    Q_INVOKABLE void reset();

    static QVariantList devices();
    static QVariantList wires();
    static QStringList services();
    static QStringList urls();
    static QString mailBody() { return network::mailBody; }
    int serviceIndex() const { return int(m_service); }
    bool urlShown() const { return m_service == network::ServiceKind::Web; }
    bool mailShown() const { return m_service == network::ServiceKind::SendMail; }
    QString destination() const;
    // The first web scenario runs on in the start screen itself, whose PCs stay pressable.
    bool showsStartMovie() const;

private:
    void initScreen();
    void load(const network::Scenario& scenario);
    void prompt(TaskText message);
    TaskText servicePrompt() const;
    const network::Scenario* chosenScenario() const;

    ScenarioRunner* m_runner = nullptr;
    network::ServiceKind m_service = network::ServiceKind::None;
    int m_urlIndex = 0;
    int m_pcNumber = 0;
    bool m_execEnabled = false;
};

}  // namespace kalvo
