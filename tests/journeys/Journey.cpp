#include "journeys/Journey.h"

#include "core/AppRoot.h"
#include "player/fPresentView.h"
#include "stage/web/WebView.h"
#include "support/driver/ItemSearch.h"

namespace kalvo::test {
namespace {

using Step = Journey::Step;
using Steps = QList<Step>;

Step launch(const char* itemId) {
    return [=](SiteDriver& app) { app.launch(itemId); };
}

Step wait(int ms) {
    return [=](SiteDriver& app) { app.advance(ms); };
}

Step tap(const char* path) {
    return [=](SiteDriver& app) { app.tap(path); };
}

Step tapIfShown(const char* path) {
    return [=](SiteDriver& app) {
        if (app.isShown(path))
            app.tap(path);
    };
}

Step choose(const char* path, int row) {
    return [=](SiteDriver& app) { app.choose(path, row); };
}

Step type(const char* path, const char* text) {
    return [=](SiteDriver& app) {
        app.scrollTo(path);
        app.type(path, text);
    };
}

Step drag(const char* path, const char* targetPath) {
    return [=](SiteDriver& app) { app.dragOnto(path, targetPath); };
}

Step see(const char* path) {
    return [=](SiteDriver& app) {
        if (!app.isShown(path))
            throw DriverError(QString(path) + " is not on show");
    };
}

Step tapControl(const char* button) {
    return [=](SiteDriver& app) {
        tapIfShown("control/tabOpen_btn")(app);
        app.tap(QString("sceneUI/") + button);
    };
}

// For rows that are named after a file, whose "/" a path of item names cannot hold.
Step tapFirstRow(const char* listPath) {
    return [=](SiteDriver& app) {
        QQuickItem* row = nullptr;
        QMetaObject::invokeMethod(app.item(listPath), "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row),
                                  Q_ARG(int, 0));
        if (!row || !isSeen(row))
            throw DriverError(QString(listPath) + " shows no row");
        app.tapAt(windowRect(row).center());
    };
}

void skipToLastScene(SiteDriver& app) {
    const fPresentView& player = fPresentView::instance();
    for (int scene = player.currentSceneNum() + 1; scene < player.sceneCount(); ++scene)
        tapControl("nextBtn")(app);
}

// Videos and web pages come in real time.
void awaitVideo(SiteDriver& app) {
    const auto hasPicture = [] {
        const SceneObject* scene = fPresentView::instance().sceneObj(1);
        return scene && !scene->picture({}).isNull();
    };
    // Not the start button, which goes once the video has played for a second.
    see("_vp")(app);
    app.waitFor([&] { return hasPicture() || app.isShown("videoFailure") || app.heldRequests() > 0; },
                "the video", videoWaitMs);
    if (!hasPicture())
        throw DriverError("The video does not play");
}

void launchKeywordSearch(SiteDriver& app) {
    // An earlier opening may have left a request hanging.
    const QList<site::Request> heldBefore = app.site.heldRequests();
    const int lastHeld = heldBefore.isEmpty() ? 0 : heldBefore.last().number;
    const auto isHeld = [&] {
        return std::ranges::any_of(app.site.heldRequests(), [&](const site::Request& request) {
            return request.number > lastHeld && request.path.contains("/keyword_search/");
        });
    };
    bool hasEnded = false;
    const QObject receiver;
    QObject::connect(app.root().onlineSwv, &WebView::loadFinished, &receiver, [&] { hasEnded = true; });
    app.launch("keyword_search");
    app.waitFor([&] { return hasEnded || isHeld(); }, "the keyword page");
}

Steps filling(const char* form, const Steps& inputs) {
    const Step next = [](SiteDriver& app) {
        app.scrollTo("next_btn");
        app.tap("next_btn");
    };
    const Step submit = [](SiteDriver& app) {
        app.scrollTo("submitBtn");
        app.tap("submitBtn");
    };
    // The learner dismisses the news of a failed look-up and carries on.
    return Steps{launch(form), tapIfShown("alertCustom/cancelBtn"), tapIfShown("alertBox/commitBtn")} +
           inputs + Steps{next, submit, tap("commitBtn"), see("thanks")};
}

QList<Journey> allJourneys() {
    const Steps intoLesson = {launch("ktkk_010101"), wait(2000), see("sceneUI")};
    const Step openKeywordCheck = [](SiteDriver& app) { app.changeView("Activity_KeywordQuiz"); };
    const Step showMenu = [](SiteDriver& app) {
        app.callBack("setMenuManifest", "kalvoAll_imsmanifest.xml");
    };
    const QStringList record = {"Scorm_log__c"};
    const QStringList request = {"Case2_temp__c", "Case2__c", "mail"};
    const QStringList acknowledgedRequest = request + QStringList{"mail"};

    // clang-format off
    return {
        {"lesson", {}, intoLesson + Steps{skipToLastScene, see("DDQuiz3"), drag("word_0", "desc_0")}, record},
        {"videoLesson", {}, {launch("cc01_010101"), wait(2000), tapControl("nextBtn"), awaitVideo}},
        {"miniExplanation", intoLesson,
         {skipToLastScene, tap("koutan_robo_mc"), tap("win_list_btn1"), see("TargetImg_sp/movie")}, record},
        {"workbook", intoLesson, {tapControl("workbookBtn"), wait(2000), see("sceneThumb")}, record,
         [](Settings& settings) { settings.workbookMode = "direct"; }},

        {"test", {}, {launch("test_fixed"), tap("ansNumBtn3"), tap("activityMain/bNext"), tap("ansNumBtn1"),
                      tap("bCheck"), tap("myList/row_1")}, record},
        {"trainer", {}, {launch("trainer"), tap("myList/row_1"), tap("row_1.1"), tap("bStart"), tap("answer/n1"),
                         tap("bMark"), tap("t5"), tap("step1"), tap("t3"), tap("t1"), tap("activityMain/bNext")}},
        {"trainerFromLesson", intoLesson, {tapControl("qtpSimulatorBtn"), tap("answer/n1"), tap("bMark")}, record},

        {"timedQuiz", {}, {launch("timed_quiz"), wait(6000), tap("btnStart"), wait(7000), tap("btnA"),
                           wait(150'000), see("btnExit")}},
        {"dragAndDropQuiz", intoLesson,
         {tapControl("quizBtn"), drag("keyword0", "description0"), tap("btn_next")}, record},
        {"puzzle", intoLesson, {tapControl("puzzleBtn"), drag("tile0", "slot0"), tap("btn_correct")}, record},
        {"keywordCheck", intoLesson, {openKeywordCheck, tap("question_mc4/open_img_btn"), tap("win_mc/bClose"),
                                      choose("question_mc1/ans_cb", 1), tap("anscheck_btn")}, record},

        {"lawStudy", {}, {launch("law_study"), tapFirstRow("lawlist/lst"), tap("row_0-0-1-3"), tap("bStart"),
                          tap("bRight"), tap("activityMain/bNext")}},
        {"lawSearch", {}, {launch("law_search"), choose("sampleCB1", 1), type("taSearchWords", "検査"),
                           tap("searchBtn"), tap("item0")}},
        {"keywordSearch", {}, {launchKeywordSearch, see("onlineSwv")}},

        {"networkSimulator", {}, {launch("network"), choose("iService", 1), choose("iUrl", 1), tap("btnExec"),
                                  wait(5000), tap("btnNext")}},
        {"calculationSimulator", intoLesson, {tapControl("simulatorBtn"), tap("answer_btn"),
                                              tap("tab_simulator_mc"), tap("slider1/thumb")}, record},

        {"personalForm", {}, filling("chg_personal", {type("New_Address2__c", "港区1")}), request},
        {"mailForm", {}, filling("chg_mail", {type("New_Email__c1", "a"), type("New_Email__c2", "b.org"),
                                              type("New_Email1_chk", "a"), type("New_Email2_chk", "b.org")}),
         acknowledgedRequest},
        {"supervisorForm", {},
         filling("chrge_info", {type("New_Zip__c1", "530"), type("New_Zip__c2", "0001"),
                                choose("New_Address1__c", 1), type("New_Phone__c1", "06"),
                                type("New_Phone__c2", "0000"), type("New_Phone__c3", "0001"),
                                type("New_Email__c1", "a"), type("New_Email__c2", "b.org")}),
         acknowledgedRequest},
        {"graph", {}, {launch("graph"), tap("prog_graph"), see("returnBtn")}},

        {"menu", {}, {showMenu, tap("row_parts"), tap("row_manifest_3"), tap("row_sco_law_study"), see("lawlist")}},
        {"localMenu", {}, {tap("fMenuView/headerMenu"), tap("row_section_1"), tap("row_sco_test_fixed"),
                           tap("ansNumBtn1"), tap("bCheck")}, {},
         [](Settings& settings) { settings.qtiSwfMode = true; }},
    };
    // clang-format on
}

}  // namespace

void Journey::start(SiteDriver& app) const {
    if (configure)
        configure(app.settings);
    app.start();
    app.openSession();
}

const QList<Journey>& journeys() {
    static const QList<Journey> all = allJourneys();
    return all;
}

}  // namespace kalvo::test
