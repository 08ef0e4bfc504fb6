#include "PlayerTest.h"
#include "core/SharedData.h"
#include "player/lesson/ScoXmlManager.h"
#include "player/quiz/DDQuiz3.h"

namespace kalvo::test {

class SceneQuiz : public PlayerTest {
protected:
    SceneQuiz() {
        app.start();
        open("ktkk_010101", "B");
        showScene(9);
    }

    DDQuiz3& quiz() { return static_cast<DDQuiz3&>(*player().sceneObj(9)); }
    QString word(int index) { return "word_" + QString::number(index); }
    // The tile that belongs on a description.
    int answerTo(int description) {
        const Keywords all = keywordsOf(ScoXmlManager::kwstringNode());
        const auto entry =
            std::ranges::find(all, quiz().descriptions()[description], &Keyword::descriptionText);
        return int(quiz().keywords().indexOf(entry->keyword));
    }
    bool isJoined(int description) { return app.isShown(QString("desc_%1/correctlabel").arg(description)); }
};

TEST_F(SceneQuiz, OnlyTheRightTileJoinsADescription) {
    EXPECT_EQ(quiz().keywords().size(), 9);
    EXPECT_TRUE(quiz().keywords().contains("コンダクタンス"));
    const double height = app.rect("desc_0").height();
    app.dragOnto(word(answerTo(1)), "desc_0");
    EXPECT_FALSE(isJoined(0));

    app.press(app.reach(word(answerTo(0))));
    app.moveTo(app.rect("desc_0").center());
    EXPECT_FALSE(app.isShown("sceneUI"));
    app.release(app.rect("desc_0").center());
    app.settle();
    EXPECT_TRUE(app.isShown("sceneUI"));
    EXPECT_TRUE(isJoined(0));
    EXPECT_NEAR(app.rect("desc_0").height(), height + 76.8, 0.1);
    app.saveScreens("player/quiz-joined");

    tapControl("backBtn");
    tapControl("nextBtn");
    EXPECT_TRUE(isJoined(0));
    const QStringList order = quiz().keywords();
    app.tap("btn_reset");
    EXPECT_FALSE(isJoined(0));
    EXPECT_EQ(quiz().keywords(), order);
    app.tap("btn_next");
    EXPECT_NE(quiz().keywords(), order);
}

TEST_F(SceneQuiz, OnAPhoneBothListsScrollAndEveryPairCanBeJoined) {
    app.resize(phoneSize);
    for (int description = 0; description < 9; ++description) {
        const QString target = "desc_" + QString::number(description);
        app.scrollTo(target);
        app.scrollTo(word(answerTo(description)));
        app.dragOnto(word(answerTo(description)), target);
        EXPECT_TRUE(isJoined(description)) << description;
    }
}

TEST_F(SceneQuiz, ALostReleaseGivesTheOverlayBackAndCloseAlwaysLeadsToThePortal) {
    app.press(app.reach("word_0"));
    app.cancelTouch();
    EXPECT_TRUE(app.isShown("sceneUI"));

    SharedData::settings().qtiSwfMode = true;
    app.tap("DDQuiz3/btn_close");
    EXPECT_TRUE(app.isShown("header_swv"));
    EXPECT_TRUE(app.site.rows("Scorm_log__c").value(0)["Data5__c"].contains("completed"));
}

}  // namespace kalvo::test
