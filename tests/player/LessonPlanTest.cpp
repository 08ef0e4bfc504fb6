#include "player/effects/ActionTiming.h"
#include "player/lesson/LessonPlan.h"
#include "player/lesson/OfferedActivities.h"
#include "player/lesson/ScoXmlManager.h"
#include "support/Test.h"

namespace kalvo::test {
namespace {

void hold(const QString& elements) {
    ASSERT_TRUE(ScoXmlManager::hold(QString("<lesson>" + elements + "</lesson>").toUtf8()));
}

// One scene for each mark, 12.5 s apart; "-" is no mark.
LessonPlan planOf(const QString& marks, const QString& level) {
    QString scenes;
    for (int i = 0; i < marks.size(); ++i)
        scenes += QString(R"(<scene begin="%1s" levelofdifficulty="%2"/>)").arg(12.5 * i).arg(marks[i]);
    hold(scenes);
    return LessonPlan::at(level, ScoXmlManager::sceneNode());
}

TEST(LessonPlan, HiddenScenesBecomeSkipRangesInsideTheSceneBefore) {
    const LessonPlan plan = planOf("-BE-", "B");
    ASSERT_EQ(plan.sceneList.size(), 2u);
    EXPECT_EQ(plan.sceneList[0].end, 12.5);
    EXPECT_EQ(plan.skips, (std::vector<SkipRange>{{150, 300}, {300, 450}}));

    const SceneFrames frames(plan, 600);
    EXPECT_EQ(frames.sceneBeginFrame(0), 1);
    EXPECT_EQ(frames.sceneEndFrame(0), 450);
    EXPECT_EQ(frames.sceneEndFrame(1), 598);
    for (const auto& [frame, scene] : {std::pair{149, 0}, {150, 1}, {449, 1}, {450, 1}, {600, 1}})
        EXPECT_EQ(frames.sceneFor(frame, 0), scene) << frame;
    EXPECT_EQ(frames.percentAt(1, 599), 100);
    EXPECT_EQ(frames.frameAtPercent(1, 50), 524);
    EXPECT_EQ(planOf("-BE-", "C").skips, (std::vector<SkipRange>{{300, 450}}));
}

TEST(LessonPlan, MinutesAreRoundedToTheNearest) {
    for (const auto& [frame, minutes] : {std::pair{7560, 11}, {7548, 10}, {3960, 6}, {3959, 5}})
        EXPECT_EQ(minutesAt(frame), minutes);
}

TEST(ActionTiming, CountsFromTheCutAtItsPositionOrElseFromTheScenesBegin) {
    hold(R"(<scene><animation>
        <action type="4" cut_id="2" start="50.9%" dur="3s"/>
        <action type="1" cut_id="3"/>
        <action type="5"><pos cut_id="2" start="25%"/><pos cut_id="3" end="50%"/></action>
        <action cut_id="1"/> <action type="1" cut_id="4" start="20%"/> <action type="1" cut_id="x"/>
        <action type="5"/>
        <action type="5"><pos cut_id="1" start="50%"/><pos cut_id="0" start="40%"/></action>
        </animation><langtext><cut ident="2" begin="0s"/><cut ident="1" begin="2s"/><cut begin="6s"/></langtext></scene>)");
    const QList<ActionTiming> timings = actionTimingsOf(ScoXmlManager::sceneNode()[0], 10, 25);
    ASSERT_EQ(timings.size(), 6);
    EXPECT_EQ(timings[0].animeBegin, 14);
    EXPECT_EQ(timings[0].animeDur, 17);
    EXPECT_EQ(timings[1].cutDur, 9);
    EXPECT_EQ(timings[1].animeDur, 0);
    EXPECT_EQ(timings[2].animeBegin, 13);
    EXPECT_EQ(timings[2].posCutStart, QList<double>({2, 6}));
    EXPECT_EQ(timings[2].posCutDur, QList<double>({6, 9}));
    // A cut that is not there: the whole scene stands in for it.
    EXPECT_EQ(timings[3].animeBegin, 13);
    EXPECT_EQ(timings[4].cutBegin, 0);
    EXPECT_EQ(timings[4].cutDur, 15);
    EXPECT_EQ(timings[5].animeBegin, 11);
    EXPECT_EQ(timings[5].posCutStart, QList<double>({0, 0}));
    EXPECT_EQ(timings[5].posCutDur, QList<double>({2, 15}));
}

TEST(OfferedActivities, FollowTheLessonFile) {
    const QString simulator = R"(<exercise><simulator execution="1"/></exercise>)";
    const struct {
        QString elements;
        QString button;
        bool wasHidden;
        bool isHidden;
    } cases[] = {
        {R"(<identification><title><course book_id="revo"/></title></identification>)", "houkiDBBtn", true,
         false},
        {"", "houkiDBBtn", false, true},
        {R"(<exercise><quiz execution="0"/><puzzle execution="1"/></exercise>)", "quizBtn", false, true},
        {R"(<exercise><quiz execution="0"/><puzzle execution="1"/></exercise>)", "puzzleBtn", true, false},
        {R"(<exercise><law/></exercise>)", "houkiSimulatorBtn", false, true},
        {"", "houkiSimulatorBtn", true, true},
        {"", "houkiSimulatorBtn", false, false},
        {R"(<exercise><qtp_d1 execution="1"/></exercise>)", "qtpSimulatorBtn", false, true},
        {R"(<exercise><qtp_d2 execution="1"/></exercise>)", "qtpSimulatorBtn", true, false},
        {simulator, "simulatorBtn", false, true},
        {simulator + R"(<appsimulator><execinfo execname="other"/></appsimulator>)", "simulatorBtn", true,
         false},
        {R"(<appsimulator><execinfo execname="calculate_sim"/></appsimulator>)", "simulatorBtn", true, false},
    };
    for (const auto& each : cases) {
        hold(each.elements);
        const QStringList hidden =
            hiddenButtonsFor("d2", each.wasHidden ? QStringList{each.button} : QStringList());
        EXPECT_EQ(hidden.contains(each.button), each.isHidden) << each.button << " of " << each.elements;
    }
}

}  // namespace
}  // namespace kalvo::test
