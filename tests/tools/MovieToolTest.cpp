#include <QImage>

#include "support/Ffmpeg.h"
#include "support/TempFiles.h"
#include "support/Test.h"
#include "writer/MovieBuilder.h"

namespace kalvo::test {
namespace {

struct MovieToolTest : testing::Test {
    // Runs in a folder where the bytes are "in.swf". Gives the exit status.
    int run(const QByteArray& bytes, const QString& arguments) {
        EXPECT_TRUE(files.write(files.storagePath("in.swf"), bytes));
        tool.setWorkingDirectory(files.storagePath({}));
        tool.start(buildPath("bin/kalvo-movie"), arguments.split(' '));
        tool.waitForFinished(-1);
        return tool.exitCode();
    }

    TempFiles files;
    QProcess tool;
};

TEST_F(MovieToolTest, DescribesAndRendersAMovie) {
    const QByteArray movie = *buildMovieFromText(
        "size 40 30; background #0000ff; frame 3 late; clip box { rect 0 0 10 10 fill=#ff0000 }");
    ASSERT_EQ(run(movie, "info in.swf"), 0);
    EXPECT_TRUE(tool.readAllStandardOutput().contains("label late: frame 3\nclip box"));

    ASSERT_EQ(run(movie, "render in.swf --frame 3 --scale 2 -o out.png"), 0);
    const QImage image(files.storagePath("out.png"));
    ASSERT_EQ(image.size(), QSize(80, 60));
    EXPECT_EQ(image.pixel(19, 19), 0xffff0000);
    EXPECT_EQ(image.pixel(20, 20), 0xff0000ff);
}

TEST_F(MovieToolTest, WritesTheStreamedSound) {
    ASSERT_EQ(run(narrationOf("sine=d=2"), "sound in.swf -o out.wav"), 0);
    const QByteArray samples =
        writtenByFfmpeg("-i " + files.storagePath("out.wav") + " -f u8 -ac 1 -ar 1000", "raw");
    EXPECT_NEAR(samples.size(), 2000, 100);
}

TEST_F(MovieToolTest, ABadFileGivesOneLineAndStatusOne) {
    for (const char* arguments :
         {"info in.swf", "render in.swf -o out.png", "sound in.swf -o out.wav", "info none.swf"}) {
        EXPECT_EQ(run("CWS\x08 not a movie", arguments), 1) << arguments;
        const QByteArray message = tool.readAllStandardError();
        EXPECT_TRUE(message.count('\n') == 1 && message.contains(".swf")) << message.toStdString();
    }
}

}  // namespace
}  // namespace kalvo::test
