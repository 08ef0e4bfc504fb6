#include "core/ViewController.h"

#include <QHash>

#include "core/AppRoot.h"
#include "core/SharedData.h"
#include "core/bars/ControlBars.h"
#include "core/views/SimplePages.h"
#include "core/views/ViewInterfaces.h"
#include "platform/Desktop.h"
#include "stage/web/WebView.h"

namespace kalvo {
namespace {

const QHash<QString, QString> activityModes = {
    {"Activity_HoukiSearch", "HoukiSearch"},
    {"Activity_KeywordQuiz", "KeywordQuiz"},
    {"Activity_CalculateSim", "CalculateSim"},
    {"Activity_KeywordSearch", "KeywordSearch"},
    {"Activity_TsQuiz", "Ts_Quiz"},
    {"Activity_DDQuiz", "DDQuiz"},
    {"Activity_Puzzle", "Puzzle"},
    {"Activity_Law", "Law"},
    {"Activity_LoCase_network", "LoCase_network"},
    {"Activity_MiniExplanation", "MiniExplanation"},
    {"Activity_MiniExplanation_sub", "MiniExplanation_sub"},
    {"Activity_MiniExplanation_scene", "MiniExplanation_scene"},
    {"Activity_QTP", "QTP"},
    {"Activity_QTP_SCO", "QTP_SCO"},
    {"Activity_QTI", "QTI"},
};

constexpr auto accountPage = "/apex/kalvo_userinfo";
constexpr auto studyPlanPage = "/apex/kalvo_learning_scheme";

// Windows shows the CRM site's own page instead of an embedded form.
QString formPage(const QString& formName) {
    const bool onTestSite = SharedData::settings().debugMode2;
    if (formName == "chg_mail")
        return onTestSite ? "/apex/chg_mail_test_swf" : "/apex/pub_chg_mail";
    if (formName == "chg_personal")
        return onTestSite ? "/apex/chg_personal_test_swf" : "/apex/pub_chg_personal";
    if (formName == "chrge_info")
        return onTestSite ? "/apex/charge_info_test_swf" : "/apex/pub_charge_info";
    return accountPage;
}

bool isWindows() {
    return SharedData::getDeviceOS() == "WINDOWS";
}

void openContentInBrowser(const QString& path) {
    Desktop::instance().openUrl(SharedData::contentAddress(path));
}

}  // namespace

ViewController::ViewController() : m_root(*SharedData::getAppRoot()) {}

QString ViewController::homeViewName() {
    return SharedData::settings().qtiSwfMode ? "Menu" : "SWVB";
}

void ViewController::changeView(QString name) {
    QList<View*> shownBefore = m_root.views();
    shownBefore.removeIf([](const View* view) { return !view->isVisible(); });

    hideEverything();
    if (name == "returnPage") {
        if (!SharedData::getReturnPage().isEmpty())
            name = SharedData::getReturnPage();
        m_root.bars->timecontroller.setVisible(m_root.fPresentView->sliderFlag());
    }
    showView(name);

    for (View* view : shownBefore) {
        if (!view->isVisible())
            view->viewLeft();
    }
    emit m_root.viewChanged(name);
}

void ViewController::hideEverything() {
    m_root.header_swv->swvbVisible(false);
    m_root.onlineSwv->setViewport(AppRoot::_vpRectUnvisible);
    m_root.bars->timecontroller.setVisible(false);
    for (View* view : m_root.views()) {
        view->setVisible(false);
        view->removeGestureEvent();
        view->removeDragEvent();
    }
}

void ViewController::showView(const QString& name) {
    PresentView& player = *m_root.fPresentView;
    if (name == "SWVB") {
        showPortal();
    } else if (name == "Menu") {
        m_root.header_swv->setHeight(0);
        m_root.fMenuView->setVisible(true);
        player.hideSceneUI();
    } else if (name == "Workbook") {
        showWorkbook();
    } else if (name == "Help") {
        m_root.bars->timecontroller.setVisible(true);
        player.setVisible(true);
        openContentInBrowser("/help_mobile.html");
    } else if (name == "Present") {
        player.setVisible(true);
        player.ScoXmlInit();
    } else if (name == "Present_return") {
        player.setVisible(true);
        if (!player.isShowingKeywordQuiz())
            player.addGestureEvent();
    } else if (name == "Present_return_play") {
        player.setVisible(true);
        player.showSceneFunc2();
        player.addGestureEvent();
    } else if (name == "Activity") {
        m_root.fActivityView->setVisible(true);
    } else if (activityModes.contains(name)) {
        if (name == "Activity_KeywordQuiz")
            SharedData::setLessonStatus("completed");
        m_root.fActivityView->setVisible(true);
        m_root.fActivityView->setScreenSize(activityModes[name]);
    } else if (name == "RegistrationInfo") {
        showRegistrationInfo();
    } else if (name == "LearningPlan") {
        showLearningPlan();
    } else if (name == "RegistrationInfoReturn") {
        showPortalPage(accountPage);
    } else if (name == "LearningPlanReturn") {
        showPortalPage(studyPlanPage);
    } else if (View* page = findSimplePage(m_root, name)) {
        page->setVisible(true);
    }
}

void ViewController::showPortal() {
    m_root.header_swv->setHeight(m_root.height());
    m_root.header_swv->swvbVisible(true);
}

void ViewController::showPortalPage(const QString& path) {
    m_root.header_swv->showForceFlexLoadSWF(SharedData::getForceEndpointBase() + path);
    showPortal();
}

void ViewController::showWorkbook() {
    const QString mode = SharedData::settings().workbookMode;
    if (mode == "direct") {
        m_root.fWorkbookView->setVisible(true);
        m_root.showSceneTitle();
        m_root.fWorkbookView->ScoXmlInit();
        return;
    }
    const QString sco = SharedData::getScoFilename().section('.', 0, 0);
    const QString level = SharedData::getLevelofdifficulty();
    m_root.fPresentView->setVisible(true);
    openContentInBrowser(mode == "html" ? "/learningactivity/workbook_html/load_wb.html?" + sco + '&' + level
                                        : "/learningactivity/workbook_pdf/wb_" + level + '_' + sco + ".pdf");
}

void ViewController::showRegistrationInfo() {
    if (isWindows()) {
        // The page asks for the form once more when it has loaded; that request is to be skipped.
        SharedData::setLoadFlexSwfStatus(true);
        showPortalPage(formPage(SharedData::getForceSwfName()));
        m_root.header_swv->showForceFlexSWFALL();
        return;
    }
    m_root.header_swv->setHeight(0);
    m_root.fRegistrationInfoView->setVisible(true);
    m_root.fRegistrationInfoView->initView();
}

void ViewController::showLearningPlan() {
    if (isWindows()) {
        showPortalPage(studyPlanPage);
        m_root.header_swv->showForceFlexSWFALL();
        return;
    }
    m_root.header_swv->setHeight(0);
    m_root.fLearningPlanView->setVisible(true);
    m_root.fLearningPlanView->initView();
}

}  // namespace kalvo
