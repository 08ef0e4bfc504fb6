/*
 * Plays through the law study in the whole app, from the list of laws to the form, the articles
 * and back out. Faults of the site are set before the tap or launch that sends the request, and
 * replies held back are let go later to see what a late answer does. The last two tests enter the
 * study and two search activities from the course menu and from a lesson, and check that closing
 * them leads back there.
 */
#include "StudyFixture.h"

namespace kalvo::test {

TEST_F(StudyTest, TheFormKeepsItsRange) {
    open();
    EXPECT_EQ(header(), "工事担任者　法規科目|");
    tapRow(0);
    app.saveScreens("law/top");
    app.tap("row_0-0-1-3");
    app.tap("b3");
    app.tap("row_0-2-8-9");
    // Choosing another range sets the pattern back to b1, although b3 was tapped before.
    EXPECT_TRUE(app.property("b1", "chosen").toBool());
    app.saveScreens("law/form");

    tapRow(4);
    app.tap("b2");
    // Only the first request for the law's file gets garbage. The first tap on bStart meets it,
    // and the second must fetch the file again and open the range at its first article.
    app.site.fail(site::Fault::garbage, {.path = "wiring", .nth = 1});
    app.tap("bStart");
    app.tap("bStart");
    EXPECT_EQ(app.text("ano"), "第8条");

    app.tap("bTop");
    // Coming back by bTop keeps the range, but the pattern is b1 again rather than the b2 that was
    // started.
    EXPECT_EQ(header(), "練習用　宅内配線工事規則（架空）|検査及び記録（第8条・第9条）");
    EXPECT_TRUE(app.property("b1", "chosen").toBool());

    app.site.fail(site::Fault::delayed, {.path = "wiring"});
    app.tap("bStart");
    // The range changes while the file is still held back, so the reply arrives for a choice that
    // no longer stands.
    app.tap("row_1-1-3-3");
    app.site.release();
    app.settle();
    EXPECT_TRUE(app.isShown("bStart")) << "the other range's file starts nothing";
    app.tap("bQuit");
    EXPECT_TRUE(isClosed());
}

TEST_F(StudyTest, TheLearnerCanLeaveWithoutTheList) {
    app.site.fail(site::Fault::delayed, {.path = "list.xml"});
    open();
    app.saveScreens("law/start");
    app.tap("bRecord");
    EXPECT_EQ(header(), "成績表|");
    app.saveScreens("law/record");
    app.site.release();
    app.settle();
    EXPECT_TRUE(app.isShown("lst"));

    app.site.clearFaults();
    // The tag is never closed, so the list cannot be read as XML. The records and the way out must
    // work all the same.
    app.site.putFile("/learningactivity/law/xml/list.xml", "<laws>");
    app.launch("law_study");
    EXPECT_TRUE(app.isShown("bRecord"));
    app.tap("bQuit");
    EXPECT_TRUE(isClosed());
}

TEST_F(StudyTest, ARangeStaysWithinTheLaw) {
    struct Case {
        int from, to;
        const char* articlesShown;
    };
    app.start();
    // A range counts positions in the law, not article numbers: 1 is 第7条 and 2 is 第8条. An end
    // beyond the law is cut to 2, and an end before the start still gives the starting article. A
    // start of 0 or 3 lies outside, and nothing opens.
    for (const auto& [from, to, articlesShown] :
         {Case{1, 9, "第7条第8条"}, {2, 2, "第8条"}, {2, 1, "第8条"}, {0, 2, ""}, {3, 4, ""}}) {
        serve(from, to, "<article no='7'/><article no='8'><text>甲</text></article>");
        app.launch("law_study");
        tapRow(0);
        tapRow(1);
        app.tap("bStart");
        QString shown = app.isShown("ano") ? app.text("ano") : "";
        // The limit of five steps ends the loop even if bNext never goes away.
        for (int steps = 0; steps < 5 && app.isShown("bNext"); ++steps) {
            app.tap("bRight");
            app.tap("bNext");
            shown += app.text("ano");
        }
        EXPECT_EQ(shown, articlesShown) << from << '-' << to;
    }
}

TEST_F(StudyTest, AllThreeActivitiesOpenFromTheCourseMenuAndLeadBack) {
    app.settings.qtiSwfMode = true;
    app.start();
    struct Case {
        const char *section, *entry, *closer;
    };
    for (const auto& [section, entry, closer] : {Case{"row_section_3", "row_sco_law_study", "bQuit"},
                                                 {"row_section_3", "row_sco_law_search", "bClose"},
                                                 {"row_section_4", "row_sco_keyword_search", "bClose"}}) {
        // The section's row is tapped once more after closing, so the menu must be taking taps
        // again.
        for (const char* control : {section, entry, closer, section})
            app.tap(control);
        EXPECT_TRUE(app.root().fMenuView->isVisible()) << entry;
    }
}

TEST_F(StudyTest, AllThreeActivitiesOpenFromALessonAndLeadBack) {
    app.start();
    app.launch("ktkk_010101");
    app.advance(3000);
    app.tap("control/tabOpen_btn");
    // The tab is opened once for the three passes, so closing an activity must leave the buttons
    // in reach.
    for (const auto& [opener, closer] :
         {std::pair{"houkiSimulatorBtn", "bQuit"}, {"houkiDBBtn", "bClose"}, {"keywordDBBtn", "bClose"}}) {
        app.tap(opener);
        app.tap(closer);
        EXPECT_TRUE(app.root().fPresentView->isVisible()) << opener;
    }
}

}  // namespace kalvo::test
