#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include "support/Test.h"
#include "support/driver/AppDriver.h"

namespace kalvo::test {
namespace {

constexpr auto gallery = R"(
import QtQuick
import Kalvo.Stage
Rectangle {
    id: root
    objectName: "gallery"
    property string log
    anchors.fill: parent
    color: Theme.ground
    DesignStage {
        AppHeader {
            width: parent.width; title: "見出し"; subtitle: "補足の説明"; iconName: "book"
            AppButton { kind: AppButton.OnDark; text: "閉じる"; iconName: "close" }
        }
        Flow {
            x: 16; y: 72; width: 768; spacing: 12
            AppButton { objectName: "open"; kind: AppButton.Primary; text: "開く"; onClicked: popup.visible = true }
            AppButton { text: "戻る"; iconName: "back" }
            AppButton { kind: AppButton.Accent; text: "次へ"; iconName: "forward"; iconAfterText: true }
            AppButton { text: "無効"; enabled: false }
            AppComboBox { objectName: "combo"; model: Array.from({length: 47}, (_, i) => "項目" + i) }
            AppTextField { objectName: "field"; placeholderText: "氏名" }
            AppSlider { objectName: "slider"; to: 10; stepSize: 1 }
            AppRadioButton { text: "選択"; checked: true }
            Mark {}
            Mark { correct: false }
            LoadingIndicator {}
            ButtonSkinGray { text: "灰色" }
            BackGroundRect {
                width: 90; height: 44; radius: 6
                MouseArea { objectName: "inner"; anchors.fill: parent; onClicked: root.log += "inner" }
            }
            ListRow { text: "一覧の行"; iconName: "file"; endIconName: "forward" }
            Repeater { model: Object.keys(IconPaths.byName); Icon { name: modelData; size: 32 } }
        }
        Scroller {
            objectName: "scroller"; x: 700; y: 440; width: 60; height: 40; contentHeight: 200
            Mark { objectName: "scrolled"; y: 60; correct: false }
        }
        DragTile {
            objectName: "tile"; text: "タイル"; restX: 40; restY: 500
            onDropped: centre => { if (centre.x > 400) restX = 600 }
            onDragCancelled: root.log += "cancelled"
        }
    }
    AppPopup {
        id: popup; visible: false; title: "お知らせ"; message: "処理が終わりました。"
        AppButton { objectName: "ok"; kind: AppButton.Primary; text: "OK"; onClicked: popup.visible = false }
    }
})";

}  // namespace

class ControlsTest : public testing::TestWithParam<AppDriver::Pointer> {
protected:
    void SetUp() override {
        app.pointer = GetParam();
        app.start();
        app.changeView("Cover");
        QQmlComponent component(qmlEngine(&app.window()));
        component.setData(gallery, QUrl("qrc:/Gallery.qml"));
        auto* item = qobject_cast<QQuickItem*>(component.create());
        ASSERT_TRUE(item) << component.errorString();
        item->setParent(&app.window());
        item->setParentItem(app.window().contentItem());
        app.settle();
    }

    AppDriver app;
};

TEST_P(ControlsTest, TakeInputOnAScaledStage) {
    app.choose("combo", 40);
    EXPECT_EQ(app.property("combo", "currentText"), "項目40");
    app.type("field", "山田 'a<𠮷");
    EXPECT_EQ(app.text("field"), "山田 'a<𠮷");
    app.drag(app.reach("slider/thumb"), app.rect("slider").center());
    EXPECT_EQ(app.property("slider", "value"), 5);
    app.tap("inner");
    EXPECT_EQ(app.property("gallery", "log"), "");
    app.tap("combo");
    EXPECT_NEAR(app.rect("choice40").width(), app.rect("combo").width(), 3);
    app.saveScreen("stage/controls");
}

TEST_P(ControlsTest, APopupKeepsTapsFromTheScreenBeneath) {
    const QPointF combo = app.reach("combo");
    app.tap("open");
    app.saveScreens("stage/popup");
    app.tapAt(combo);
    EXPECT_FALSE(app.isShown("choice0"));
    app.tap("ok");
    EXPECT_FALSE(app.isShown("popupTitle"));
}

TEST_P(ControlsTest, ATileSettlesWhereItsOwnerPutsItOrGoesHome) {
    const QPointF home = app.reach("tile");
    app.drag(home, home + QPointF(100, -100));
    EXPECT_EQ(app.reach("tile"), home);
    if (GetParam() == AppDriver::Pointer::Finger) {
        app.press(home);
        app.moveTo({800, 300});
        EXPECT_NEAR(app.rect("tile").center().x(), 800, 1);
        app.cancelTouch();
        EXPECT_EQ(app.property("gallery", "log"), "cancelled");
        EXPECT_EQ(app.reach("tile"), home);
    }
    app.drag(home, {800, 300});
    EXPECT_EQ(app.property("tile", "x"), 600);
}

TEST_P(ControlsTest, AnIconIsDrawnOnlyInsideItsScroller) {
    const auto colourAtMark = [this] {
        return app.grab().pixelColor(app.rect("scrolled").center().toPoint()).name();
    };
    EXPECT_EQ(colourAtMark(), "#f3f6fa");
    app.item("scroller")->setProperty("contentY", 60);
    EXPECT_EQ(colourAtMark(), "#c22f35");
}

INSTANTIATE_TEST_SUITE_P(, ControlsTest,
                         testing::Values(AppDriver::Pointer::Finger, AppDriver::Pointer::Mouse),
                         [](const auto& info) { return info.index == 0 ? "Finger" : "Mouse"; });

}  // namespace kalvo::test
