#include "platform/SavePath.h"

#include "support/Test.h"

namespace kalvo::test {

TEST(SavePath, ANameCountsFromTheFolderOnShowAndGetsTheExtension) {
    const std::pair<const char*, const char*> cases[] = {
        {"list.csv", "/docs/list.csv"},
        {"名簿", "/docs/名簿.csv"},
        {"list.", "/docs/list.csv"},
        {"list..", "/docs/list.csv"},
        {"a.b.", "/docs/a.b.csv"},
        {"list.txt", "/docs/list.txt"},
        {"受講者 4月#1", "/docs/受講者 4月#1.csv"},
        {"sub/名簿", "/docs/sub/名簿.csv"},
        {"../list", "/list.csv"},
        {"./sub//list.", "/docs/sub/list.csv"},
        {"/elsewhere/list", "/elsewhere/list.csv"},
        {"sub.d/list", "/docs/sub.d/list.csv"},
    };
    for (const auto& [typed, path] : cases)
        EXPECT_EQ(savePath("/docs", typed, "csv"), path) << typed;
}

TEST(SavePath, TextThatNamesNoFileSavesNothing) {
    for (const char* typed : {"", "   ", "sub/", ".", "..", "...", "sub/..", "/"})
        EXPECT_EQ(savePath("/docs", typed, "csv"), "") << typed;
    // Without an extension to add, a name stays as it was typed.
    EXPECT_EQ(savePath("/docs", "list.", ""), "/docs/list.");
}

TEST(SavePath, ThePathBarStepsDownFromTheTop) {
    EXPECT_EQ(foldersDownTo("/home/学習者/"),
              (QList<FolderStep>{{"/", "/"}, {"home", "/home"}, {"学習者", "/home/学習者"}}));
    EXPECT_EQ(foldersDownTo("/"), (QList<FolderStep>{{"/", "/"}}));
    EXPECT_EQ(foldersDownTo("C:/Users"), (QList<FolderStep>{{"C:/", "C:/"}, {"Users", "C:/Users"}}));
}

}  // namespace kalvo::test
