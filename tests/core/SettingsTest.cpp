#include "core/Settings.h"

#include "support/TempFiles.h"
#include "support/Test.h"

namespace kalvo::test {
namespace {

Result<Settings> settingsFrom(const QByteArray& text) {
    TempFiles files;
    EXPECT_TRUE(files.write(files.storagePath("my.ini"), text));
    return Settings::read(files.storagePath("my.ini"));
}

}  // namespace

TEST(Settings, TheExampleFileHoldsTheDefaults) {
    const auto example = Settings::read(sourcePath("kalvo.example.ini"));
    ASSERT_TRUE(example) << example.error().message;
    EXPECT_TRUE(*example == Settings{});
}

TEST(Settings, AFileChangesOnlyWhatItNames) {
    const auto settings =
        settingsFrom("[switches]\nqtiSwfMode=true\n[forms]\nrefusedMailDomains=A.example, b.example\n");
    ASSERT_TRUE(settings);
    EXPECT_TRUE(*settings ==
                (Settings{.qtiSwfMode = true, .refusedMailDomains = {"a.example", "b.example"}}));
}

TEST(Settings, AnErrorNamesTheFileAndTheKey) {
    const std::pair<const char*, const char*> cases[] = {
        {"[switches]\ndebugMode2=yes", "my.ini: switches/debugMode2 must be true or false"},
        {"[switches]\nforceLevelOfDifficulty=D", "my.ini: switches/forceLevelOfDifficulty must be"},
        {"[content]\ntsQuizDataBase=http://a.example/x", "my.ini: content/tsQuizDataBase must be"},
        {"[crm]\nproductionStrat=http://a.example", "my.ini: crm/productionStrat is not a setting"},
    };
    for (const auto& [text, message] : cases) {
        const auto settings = settingsFrom(text);
        ASSERT_FALSE(settings) << text;
        EXPECT_TRUE(settings.error().message.contains(message)) << settings.error().message;
    }
}

}  // namespace kalvo::test
