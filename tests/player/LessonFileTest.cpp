#include "core/SharedData.h"
#include "player/lesson/Keyword.h"
#include "player/lesson/Level.h"
#include "player/lesson/ScoXmlManager.h"
#include "support/FakeHttp.h"
#include "support/Test.h"

namespace kalvo::test {
namespace {

TEST(Level, MarksHideAtTheirLevels) {
    const std::pair<QString, QString> hiddenAt[] = {{"A", "AX"},  {"B", "BX"}, {"C", "CX"}, {"D", "ABX"},
                                                    {"E", "BCX"}, {"K", "X"},  {"", "X"}};
    for (const auto& [mark, levels] : hiddenAt) {
        for (const QString level : {"A", "B", "C", "X"}) {
            EXPECT_EQ(isHiddenAt(level, mark), levels.contains(level)) << mark << " at " << level;
            EXPECT_EQ(isHiddenFromQuizAt(level, mark), mark == "K" || levels.contains(level));
        }
    }
}

TEST(LessonFile, KeywordsAndNarrationReadAsTheyAreShown) {
    ASSERT_TRUE(ScoXmlManager::hold(R"(<any><scene><langtext>
        <cut><span class="title1"> 1&lt;2 </span></cut><cut/>
        <cut><span>10</span><span class="super">3</span></cut></langtext></scene>
        <learningactivity><dictionary><kwstring graphic="0">
          <langstring priority="3">ぬ</langstring><langstring priority="1">電力</langstring>
          <langstring priority="3">ね</langstring>
          <description><span>I</span><span class="super">2</span></description>
        </kwstring></dictionary></learningactivity></any>)"));

    const Spans narration = narrationOf(ScoXmlManager::sceneNode().at(0));
    EXPECT_EQ(shownText(narration), "1<2\n\n10の3乗");
    EXPECT_TRUE(richText(narration, {}, 2).contains("font-size:30px;color:#0000ff\">1&lt;2<"));

    const Keyword entry = dictionaryOf(ScoXmlManager::learningactivityNode()).value(0);
    EXPECT_EQ(shownText(entry.headingLines() + entry.description), "【電力】\n【ぬね】\nIの2乗");
    EXPECT_EQ(entry.descriptionText(), "I2");
}

TEST(LessonFile, OnlyALoadThatSucceedsReplacesTheHeldFile) {
    FakeHttp http;
    ScoXmlManager manager;
    QString events;
    QObject::connect(&manager, &ScoXmlManager::loaded, [&] { events += "loaded "; });
    QObject::connect(&manager, &ScoXmlManager::failed, [&] { events += "failed "; });
    const Result<QByteArray> answers[] = {QByteArray("<a><!-- c --><scene> x </scene></a>"), Error{"404"},
                                          QByteArray("<a><scene>")};
    for (const auto& answer : answers) {
        manager.loadXML("http://content/a.xml");
        http.answerLast(answer);
    }
    EXPECT_EQ(events, "loaded failed failed ");
    EXPECT_EQ(ScoXmlManager::sceneNode().size(), 1u);
    EXPECT_EQ(SharedData::getScoXml(), "<a><scene>x</scene></a>");
}

}  // namespace
}  // namespace kalvo::test
