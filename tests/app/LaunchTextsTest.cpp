#include "app/launch/LaunchTexts.h"

#include "support/Test.h"

namespace kalvo::test {

TEST(LaunchTexts, TheLoginHandOffCarriesALaunchTextAndPerhapsAnLmsId) {
    EXPECT_EQ(LoginHandoff::read("s@e@u?0@1@2@3@4@5@K1@more").launchText, "u?0@1@2@3@4@5");
    EXPECT_EQ(LoginHandoff::read("s@e@u?0@1@2@3@4@5@K1@more").lmsId, "K1");
    EXPECT_EQ(LoginHandoff::read("s@e@u?0@1@2@3@4@5").lmsId, "");
}

TEST(LaunchTexts, NamesAndPathsFromPagesCannotLeadElsewhere) {
    for (const char* name : {"ktkk_010101", "kiso1_testdb", "a-b.1", "法規_1"})
        EXPECT_TRUE(isPlainName(name)) << name;
    for (const char* name :
         {"", "..", "a..b", "../../etc/passwd", "a/b", "a\\b", "a%2fb", "a?b", "a#b", "a b", "a\tb", "a:b"})
        EXPECT_FALSE(isPlainName(name)) << name;

    for (const char* path : {"sco/ktkk/index.htm", "a.htm?x=1#y", "/a.htm"})
        EXPECT_TRUE(isPagePathBelow(path)) << path;
    for (const char* path :
         {"../a.htm", "sco/../../a.htm", "sco\\a.htm", "%2e%2e/a.htm", "%2E./a.htm", "sco%5ca.htm"})
        EXPECT_FALSE(isPagePathBelow(path)) << path;

    EXPECT_TRUE(TestNames::fromMenuAddress("law/qtp_b_c_kiso1_1_test.htm"));
    EXPECT_FALSE(TestNames::fromMenuAddress("law/qtp_b_c_../kiso1_1_test.htm"));
}

}  // namespace kalvo::test
