#include "support/TempFiles.h"
#include "support/Test.h"

namespace kalvo::test {

TEST(Files, CopyTreeWritesOnlyWhatDiffersAndGoesOnAfterAFailure) {
    TempFiles files;
    for (const char* name :
         {"from/blocked", "from/changed", "from/same", "from/sub/new", "to/same", "to/own"})
        ASSERT_TRUE(files.write(files.storagePath(name), "installed"));
    ASSERT_TRUE(files.write(files.storagePath("to/changed"), "edited"));

    QStringList written;
    files.refusesWrite = [&](const QString& file) {
        written << file.section("/to/", -1);
        return file.endsWith("blocked");
    };
    EXPECT_FALSE(files.copyTree(files.storagePath("from"), files.storagePath("to")));
    EXPECT_EQ(written.join(' '), "blocked changed sub/new");
    for (const char* name : {"to/changed", "to/sub/new", "to/own"})
        EXPECT_EQ(*files.read(files.storagePath(name)), "installed") << name;
}

TEST(Files, BareNamesCannotLeaveTheirFolder) {
    EXPECT_TRUE(isBareFileName("法令 1..xml"));
    for (const char* name : {"", "..", "../a", "a/b", "a\\b", "c:a", "a\n"})
        EXPECT_FALSE(isBareFileName(name)) << name;
}

}  // namespace kalvo::test
