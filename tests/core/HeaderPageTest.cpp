#include "support/Test.h"
#include "support/driver/AppDriver.h"

namespace kalvo::test {

TEST(HeaderPage, TheMenuLeadsFromPageToPageAndNeverToADeadEnd) {
    AppDriver app;
    app.start();
    app.changeView("ContactUs");
    const std::pair<const char*, const char*> steps[] = {
        {"finalExamBtn", "fFinalExamView"}, {"QandABtn", "fQandAView"}, {"bbsBtn", "fBbsView"},
        {"contactUsBtn", "fContactUsView"}, {"faqBtn", "fFaqView"},     {"notificationBtn", "homeBtn"},
        {"homeBtn", "header_swv"},
    };
    for (const auto& [button, shown] : steps) {
        app.tap(button);
        EXPECT_TRUE(app.isShown(shown)) << button;
    }
    app.changeView("Faq");
    app.saveScreens("core/header-page");
    app.tap("logoutBtn");
    EXPECT_TRUE(app.isShown("header_swv"));
    EXPECT_FALSE(app.isShown("fFaqView"));
}

TEST(HeaderPage, FollowsAResizeWithAndroidsLowerHeader) {
    AppDriver app;
    app.start();
    app.changeView("BBS");
    app.resize(phoneSize);
    EXPECT_EQ(app.rect("headerMenu").height(), 78 - 20);
    EXPECT_EQ(app.rect("bodyMenu").bottom(), 390);
    EXPECT_EQ(app.rect("menuMc").right(), 844);
}

}  // namespace kalvo::test
