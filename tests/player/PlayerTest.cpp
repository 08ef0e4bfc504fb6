#include "PlayerTest.h"

#include "writer/MovieBuilder.h"

namespace kalvo::test {

void PlayerTest::open(const QString& number, const QString& level) {
    app.launchLesson(number, level);
    app.advance(1000);
    ASSERT_EQ(scene(), 0);
}

void PlayerTest::showScene(int index) {
    player().playback()->showSceneFunc(index);
    app.settle();
}

void PlayerTest::tapControl(const QString& button) {
    if (!player().sliderFlag())
        app.tap("control/tabOpen_btn");
    app.tap("sceneUI/" + button);
}

void PlayerTest::putLesson(const QString& elements, int narrationFrames) {
    app.site.putFile("/sco/t/t_1/t_1.xml", QString("<lesson>" + elements + "</lesson>").toUtf8());
    putMovie("t_1.swf", QString("rect 0 0 1 1; length %1").arg(narrationFrames));
}

void PlayerTest::putMovie(const QString& name, const QString& source) {
    const Result<QByteArray> movie = buildMovieFromText(source);
    ASSERT_TRUE(movie) << movie.error().message;
    app.site.putFile("/sco/t/t_1/" + name, *movie);
}

QString PlayerTest::panelScene(double begin, const QString& mark) {
    return QString(R"(<scene type="panel" begin="%1s" levelofdifficulty="%2">
        <panel type="06"><paneltitle>%1</paneltitle></panel><langtext/></scene>)")
        .arg(begin)
        .arg(mark);
}

}  // namespace kalvo::test
