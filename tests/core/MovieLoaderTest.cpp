#include <QSignalSpy>

#include "core/AVM1Loader.h"
#include "support/FakeHttp.h"
#include "support/Headless.h"
#include "support/ManualClock.h"
#include "support/Test.h"

namespace kalvo::test {
namespace {

// Version 6, two empty frames.
const QByteArray oldMovie = QByteArray::fromHex("46575306 13000000 00 000c 0200 4000 4000 0000");

struct MovieLoaderTest : testing::Test {
    ManualClock clock;
    FakeHttp http;
    AVM1Loader loader;
    QSignalSpy completed{&loader, &AVM1Loader::completed};
    QSignalSpy failed{&loader, &AVM1Loader::failed};
};

TEST_F(MovieLoaderTest, MakesThreeAttemptsPerLoad) {
    loader.load(QUrl("http://content/a.swf"));
    for (int attempt = 0; attempt < 3; ++attempt)
        http.answerLast(Error{"refused"});
    EXPECT_EQ(http.requests.size(), 3u);
    EXPECT_EQ(failed.count(), 1);

    loader.load(QUrl("http://content/b.swf"));
    http.answerLast(Error{"refused"});
    http.answerLast(Error{"refused"});
    http.answerLast(oldMovie);
    ASSERT_EQ(completed.count(), 1);
    EXPECT_EQ(failed.count(), 1);
    EXPECT_EQ(loader.content()->totalFrames(), 2);
}

TEST_F(MovieLoaderTest, AnUnreadableMovieFailsWithoutAnotherFetch) {
    loader.load(QUrl("http://content/a.swf"));
    http.answerLast(QByteArray("<html>not found</html>"));
    EXPECT_EQ(http.requests.size(), 1u);
    EXPECT_EQ(failed.count(), 1);
    EXPECT_EQ(loader.content(), nullptr);
}

TEST_F(MovieLoaderTest, ANewLoadAbandonsTheOneUnderWay) {
    loader.load(QUrl("http://content/a.swf"));
    loader.loadBytes("damaged");
    loader.loadBytes(oldMovie);
    http.answerLast(oldMovie);
    EXPECT_EQ(completed.count(), 0);
    processEvents();
    EXPECT_EQ(completed.count(), 1);
    EXPECT_EQ(failed.count(), 0);
}

}  // namespace
}  // namespace kalvo::test
