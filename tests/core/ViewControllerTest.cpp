#include "core/ViewController.h"

#include "core/AppRoot.h"
#include "core/SharedData.h"
#include "core/bars/ControlBars.h"
#include "core/views/SimplePages.h"
#include "core/views/ViewInterfaces.h"
#include "stage/web/WebView.h"
#include "support/FakeDesktop.h"
#include "support/Test.h"

namespace kalvo::test {
namespace {

// Views that only note what navigation asks of them.
QStringList calls;

template <typename Interface>
struct Noting : Interface {
    Noting(const char* name, QObject* root) : Interface("", root) { this->setObjectName(name); }
};

struct Portal : Noting<PortalView> {
    using Noting::Noting;
    void swvbVisible(bool visible) override { setVisible(visible); }
    void setHeight(double height) override { calls << QString("height=%1").arg(height); }
    void showForceFlexSWFALL() override { calls << "full"; }
    void showForceFlexLoadSWF(const QString& address) override { calls << address; }
};

struct Menu : Noting<MenuView> {
    using Noting::Noting;
    QString siteUrl() const override { return {}; }
};

struct Player : Noting<PresentView> {
    using Noting::Noting;
    void ScoXmlInit() override { calls << "load"; }
    void showSceneFunc2() override { calls << "playOn"; }
    void addGestureEvent() override { zooms = true; }
    void removeGestureEvent() override { zooms = false; }
    void hideSceneUI() override { calls << "noOverlay"; }
    bool isShowingKeywordQuiz() const override { return showsQuiz; }
    bool sliderFlag() const override { return controlTabOpen; }
    void pauseLesson() override {}
    void resumeLesson() override {}
    bool zooms = false, showsQuiz = false, controlTabOpen = false;
};

struct Workbook : Noting<WorkbookView> {
    using Noting::Noting;
    void ScoXmlInit() override { calls << "load"; }
};

struct Host : Noting<ActivityView> {
    using Noting::Noting;
    void setScreenSize(const QString& mode) override { calls << mode + '/' + SharedData::getLessonStatus(); }
    void viewLeft() override { calls << "left"; }
};

struct FormHost : Noting<FormHostView> {
    using Noting::Noting;
    void initView() override { calls << "init"; }
};

}  // namespace

class ViewControllerTest : public testing::Test, public AppRoot {
protected:
    ViewControllerTest() {
        SharedData::start({.productionBase = "site", .testBase = "test"});
        SharedData::setAppRoot(this);
        SharedData::setStorage("http://c");
        SharedData::setScoFilename("k_01.xml");
        m_size = {1024, 768};
        bars = new ControlBars(this);
        onlineSwv = new WebView(this);
        header_swv = new Portal("portal", this);
        fMenuView = new Menu("menu", this);
        fPresentView = player = new Player("player", this);
        fWorkbookView = new Workbook("workbook", this);
        fActivityView = new Host("host", this);
        fRegistrationInfoView = new FormHost("form", this);
        fLearningPlanView = new FormHost("graph", this);
        makeSimplePages(*this);
    }

    void scormContentsLogWrite() override {}
    void scormTestLogWrite(const QString&) override {}

    // What is on show after the change, then what was called and opened on the way.
    QString after(const QString& viewName) {
        calls.clear();
        desktop.openedUrls.clear();
        ViewController().changeView(viewName);
        QStringList shown;
        for (const View* view : views()) {
            if (view->isVisible())
                shown << view->objectName();
        }
        if (bars->timecontroller.isVisible())
            shown << "timeBar";
        if (player->zooms)
            shown << "zoom";
        return (shown + calls + desktop.openedUrls).join(' ');
    }

    FakeDesktop desktop;
    Player* player;
};

TEST_F(ViewControllerTest, EachNameShowsOneViewAndCallsItsEntry) {
    const std::pair<const char*, const char*> steps[] = {
        {"Menu", "menu height=0 noOverlay"},
        {"SWVB", "portal height=768"},
        {"Present", "player load"},
        {"Help", "player timeBar http://c/help_mobile.html"},
        {"Workbook", "player http://c/learningactivity/workbook_pdf/wb_A_k_01.pdf"},
        {"Present_return_play", "player zoom playOn"},
        {"Activity_TsQuiz", "host Ts_Quiz/browsed"},
        {"Activity_KeywordQuiz", "host KeywordQuiz/completed"},
        {"RegistrationInfo", "form height=0 init left"},
        {"RegistrationInfoReturn", "portal site/apex/kalvo_userinfo height=768"},
        {"LearningPlan", "graph height=0 init"},
        {"LearningPlanReturn", "portal site/apex/kalvo_learning_scheme height=768"},
        {"Start", "fStartView"},
        {"Notification", ""},
        {"Video", "fVideoView"},
        {"Activity_Unknown", ""},
        {"returnPage", ""},
    };
    for (const auto& [name, expected] : steps) {
        onlineSwv->setViewport({0, 0, 10, 10});
        EXPECT_EQ(after(name), expected) << name;
        EXPECT_TRUE(onlineSwv->viewport().isEmpty());
    }
}

TEST_F(ViewControllerTest, ReturningToALessonBringsBackItsTimeBarAndZoom) {
    SharedData::setReturnPage("Present_return");
    EXPECT_EQ(after("returnPage"), "player zoom");
    player->controlTabOpen = player->showsQuiz = true;
    EXPECT_EQ(after("returnPage"), "player timeBar");
}

TEST_F(ViewControllerTest, TheWorkbookFollowsItsMode) {
    SharedData::settings().workbookMode = "html";
    EXPECT_EQ(after("Workbook"), "player http://c/learningactivity/workbook_html/load_wb.html?k_01&A");
    SharedData::settings().workbookMode = "direct";
    EXPECT_EQ(after("Workbook"), "workbook load");
}

TEST_F(ViewControllerTest, WindowsShowsTheSitesOwnPagesInsteadOfForms) {
    SharedData::setDeviceOS("WINDOWS");
    EXPECT_EQ(after("LearningPlan"), "portal site/apex/kalvo_learning_scheme height=768 full");
    EXPECT_FALSE(SharedData::getLoadFlexSwfStatus());
    SharedData::setForceSwfName("chrge_info");
    EXPECT_EQ(after("RegistrationInfo"), "portal site/apex/pub_charge_info height=768 full");
    EXPECT_TRUE(SharedData::getLoadFlexSwfStatus());
    SharedData::settings().debugMode2 = true;
    EXPECT_EQ(after("RegistrationInfo"), "portal test/apex/charge_info_test_swf height=768 full");
}

}  // namespace kalvo::test
