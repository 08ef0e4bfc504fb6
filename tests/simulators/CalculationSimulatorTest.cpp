#include <QFile>

#include "core/SharedData.h"
#include "movie/TextField.h"
#include "stage/MovieView.h"
#include "support/Headless.h"
#include "support/Test.h"
#include "support/driver/SiteDriver.h"

namespace kalvo::test {
namespace {

class CalculationSimulator : public testing::Test {
protected:
    CalculationSimulator() { app.start(); }

    void open(const QString& unit) {
        SharedData::setStorage(app.site.contentBase());
        SharedData::setScodir("/sco/ktkk/" + unit + "/");
        SharedData::setReturnPage("SWVB");
        app.changeView("Activity_CalculateSim");
    }

    MovieView& view() const { return *static_cast<MovieView*>(app.item("target_mc")); }
    Clip* option(int number) const { return view().movie()->child(QString("select0%1_mc").arg(number)); }
    void choose(int number) { app.tapAt(view().mapToScreen(option(number)->bounds().center())); }
    TextField& field(const QString& name) const { return *view().movie()->textField("sim_mc." + name); }

    // One letter for each option: chosen, shown as the answer, or neither.
    QString options() const {
        QString states;
        for (int number = 1; option(number); ++number)
            states += option(number)->currentLabel() == "over" ? 'O'
                      : option(number)->currentFrame() == 10   ? 'c'
                                                               : '-';
        return states;
    }

    void dragThumbTo(double share) {
        const QRectF track = app.rect("slider1");
        const QRectF thumb = app.rect("slider1/thumb");
        const double x = track.left() + thumb.width() / 2 + share * (track.width() - thumb.width());
        app.drag(thumb.center(), {x, thumb.center().y()});
    }

    // Whether that colour is on the screen close to a point of the graph.
    bool graphHas(QRgb color, double x, double result, double xMax) {
        const Clip& area = *view().movie()->child("target_mc_graph");
        const QPointF offset(x * area.width() / xMax, -result * area.height() / 200);
        const QPoint centre = view().mapToScreen(area.mapToMovie() + offset).toPoint();
        const QImage patch = app.grab().copy(QRect(centre - QPoint(5, 5), QSize(11, 11)));
        for (int index = 0; index < 11 * 11; ++index) {
            if (patch.pixel(index % 11, index / 11) == (color | 0xff000000))
                return true;
        }
        return false;
    }

    // A resize empties the graph, so each size gets its own touch of the thumb.
    void saveGraphScreens(const QString& name) {
        for (const auto& [size, ending] : {std::pair{phoneSize, "-phone"}, {tabletSize, ""}}) {
            app.resize(size);
            app.tap("slider1/thumb");
            app.saveScreen("simulators/" + name + ending);
        }
    }

    static constexpr QRgb grey = 0x999999;
    static constexpr QRgb red = 0xff0000;
    SiteDriver app;
};

TEST_F(CalculationSimulator, JudgesTheChoiceThatIsShown) {
    for (const auto& [unit, rest] :
         {std::pair<QString, QString>{"ktkk_010101", "-"}, {"ktkk_010105", "--"}}) {
        SCOPED_TRACE(unit);
        const auto expect = [&](const QString& status, const QString& firstFour) {
            EXPECT_EQ(app.text("status_txt"), status);
            EXPECT_EQ(options(), firstFour + rest);
        };
        open(unit);
        app.tap("answer_btn");
        expect("選択してください", "----");
        choose(2);
        app.tap("answer_btn");
        expect("不正解です", "-cO-");
        app.saveScreens("simulators/" + unit + "-question");
        choose(3);
        app.tap("answer_btn");
        expect("正解です", "--O-");

        app.tap("explanation_btn");
        EXPECT_EQ(view().movie()->currentLabel(), "kaisetsu");
        EXPECT_FALSE(app.isShown("answer_btn") || app.isShown("status_txt"));
        app.saveScreens("simulators/" + unit + "-explanation");
        app.tap("back_btn");
        expect("", "----");

        choose(3);
        app.tap("answer_btn");
        app.tap("tab_question_mc");
        expect("", "----");
        app.tap("answer_btn");
        expect("選択してください", "----");
    }
}

TEST_F(CalculationSimulator, ADragFillsTheFieldsAndDrawsTheCurveWithItsRedPoint) {
    open("ktkk_010101");
    app.tap("tab_simulator_mc");
    EXPECT_EQ(field("outputNum1").text(), "");
    dragThumbTo(7.0 / 41);
    EXPECT_EQ(field("inputNum3").text(), "100");
    EXPECT_EQ(field("outputNum1").text(), "40");
    EXPECT_EQ(field("outputNum2").text(), "90");
    EXPECT_EQ(field("outputNum3").text(), "60");
    EXPECT_TRUE(graphHas(red, 100, 40, 300));
    EXPECT_TRUE(graphHas(grey, 240, 75, 300));

    dragThumbTo(0);
    EXPECT_EQ(field("outputNum1").text(), "7.6923076923076925");
    EXPECT_TRUE(graphHas(red, 65, 7.7, 300));
    EXPECT_FALSE(graphHas(grey, 240, 75, 300));
    dragThumbTo(0.5);
    saveGraphScreens("ktkk_010101-simulation");

    for (const char* notDecimal : {"六十", "0x3C"}) {
        field("inputNum2").setText(notDecimal);
        dragThumbTo(7.0 / 41);
        EXPECT_EQ(field("outputNum1").text(), "NaN") << notDecimal;
        EXPECT_FALSE(graphHas(red, 100, 40, 300) || graphHas(red, 100, 0, 300) ||
                     graphHas(grey, 240, 75, 300));
        dragThumbTo(0.5);
    }
}

TEST_F(CalculationSimulator, TheDrawingOutlivesATabChangeButNotAResize) {
    open("ktkk_010105");
    app.tap("tab_simulator_mc");
    dragThumbTo(0.5);
    EXPECT_EQ(field("outputNum1").text(), "44.642857142857146");
    saveGraphScreens("ktkk_010105-simulation");

    app.tap("tab_question_mc");
    EXPECT_FALSE(app.isShown("slider1") || app.isShown("grapharea"));
    app.tap("tab_simulator_mc");
    EXPECT_EQ(app.property("slider1", "value").toInt(), 50);
    EXPECT_EQ(field("outputNum1").text(), "");
    EXPECT_TRUE(graphHas(red, 50, 44.6, 200));

    app.resize(portraitSize);
    EXPECT_FALSE(graphHas(red, 50, 44.6, 200));
    dragThumbTo(1);
    EXPECT_TRUE(graphHas(red, 100, 178.6, 200));
}

TEST_F(CalculationSimulator, TheLaterOfTwoTabPressesWins) {
    open("ktkk_010101");
    app.site.fail(site::Fault::delayed, {.path = "_sim_"});
    app.tap("tab_simulator_mc");
    EXPECT_EQ(view().movie(), nullptr);
    app.tap("tab_question_mc");
    app.site.release();
    app.settle();
    EXPECT_EQ(options(), "-----");
    EXPECT_FALSE(app.isShown("slider1"));
}

TEST_F(CalculationSimulator, ClosesWhenNoMovieArrives) {
    for (const site::Fault fault :
         {site::Fault::unanswered, site::Fault::errorStatus, site::Fault::garbage}) {
        app.site.clearFaults();
        app.site.fail(fault, {.path = "_que_"});
        open("ktkk_010101");
        EXPECT_FALSE(app.item("answer_btn")->isEnabled());
        app.tap("bClose");
        EXPECT_TRUE(app.isShown("header_swv"));
    }
}

TEST_F(CalculationSimulator, AnUnknownUnitJudgesAllWrongAndComputesNothing) {
    for (const QString kind : {"_que_basic_mobile.swf", "_sim_basic_mobile.swf"}) {
        QFile movie(buildPath("sample/sco/ktkk/ktkk_010101/ktkk_010101" + kind));
        ASSERT_TRUE(movie.open(QIODevice::ReadOnly));
        app.site.putFile("/sco/ktkk/ktkk_020202/ktkk_020202" + kind, movie.readAll());
    }
    open("ktkk_020202");
    choose(3);
    app.tap("answer_btn");
    EXPECT_EQ(app.text("status_txt"), "不正解です");
    EXPECT_EQ(options(), "--c--");
    app.tap("tab_simulator_mc");
    dragThumbTo(0.5);
    EXPECT_EQ(field("outputNum1").text(), "");
}

}  // namespace
}  // namespace kalvo::test
