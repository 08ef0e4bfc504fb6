#include "accountforms/host/EmbeddedFormView.h"

#include "accountforms/forms/AccountForm.h"
#include "accountforms/graph/LearningSchemeGraph.h"
#include "core/AppRoot.h"
#include "core/SharedData.h"
#include "core/ViewController.h"

namespace kalvo {

EmbeddedFormView::EmbeddedFormView(AppRoot& root, Kind kind)
    : FormHostView("AccountForms/host/EmbeddedFormViewSkin.qml", &root),
      m_root(root),
      m_kind(kind),
      _swf(*root.input) {}

void EmbeddedFormView::initView() {
    m_loading.startOnce(0, [this, name = SharedData::getForceSwfName()] { load(name); });
}

void EmbeddedFormView::returnToPortal() {
    ViewController().changeView(hostsGraph() ? "LearningPlanReturn" : "RegistrationInfoReturn");
}

ScreenPtr<SubApplication> EmbeddedFormView::makeApplication(const QString& name) const {
    const Settings& settings = SharedData::settings();
    const QStringList siteHosts{settings.productionSiteHost, settings.testSiteHost};
    if (hostsGraph())
        return name == "Graph" ? makeScreen<LearningSchemeGraph>(siteHosts) : nullptr;

    const auto form = [&](FormDescription (*describe)(const FormSettings&), const QString& templateId) {
        const FormSettings values{siteHosts,
                                  settings.officeAddress,
                                  templateId,
                                  settings.defaultPrefectureId,
                                  settings.refusedMailDomains,
                                  settings.formsDebug};
        return makeScreen<AccountForm>(describe(values), values);
    };
    if (name == "chrge_info")
        return form(charge_info_mobile, settings.supervisorTemplateId);
    if (name == "chg_personal")
        return form(chg_personal_mobile, settings.personalTemplateId);
    if (name == "chg_mail")
        return form(chg_mail_mobile, settings.mailTemplateId);
    return nullptr;
}

void EmbeddedFormView::load(const QString& name) {
    ScreenPtr<SubApplication> application = isVisible() ? makeApplication(name) : nullptr;
    if (!application)
        return;
    connect(application.get(), &SubApplication::returnRequested, this, &EmbeddedFormView::returnToPortal);
    _swf.setSize({m_root.width(), m_root.height()});
    _swf.addSwfonBox(std::move(application));
    _swf.setupGestureListener();
    _swf.content()->get_params(SharedData::getForceSessionID(), SharedData::getForceEndpoint(),
                               _swf.fitScale(), m_root.width(), m_root.height());
}

}  // namespace kalvo
