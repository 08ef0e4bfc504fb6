#include <QQuickItem>

#include "accountforms/FormTest.h"
#include "accountforms/forms/AccountForm.h"
#include "accountforms/host/EmbeddedFormView.h"
#include "core/AppRoot.h"
#include "core/SharedData.h"
#include "stage/RootInput.h"

namespace kalvo::test {
namespace {

SWFScrollLoader& boxOf(const AppDriver& app) {
    return *static_cast<EmbeddedFormView*>(app.root().fRegistrationInfoView)->box();
}

}  // namespace

TEST_F(FormTest, ANameThatSelectsNothingLeavesAWayOut) {
    SharedData::setForceSwfName("Graph");
    app.changeView("RegistrationInfo");
    EXPECT_FALSE(app.isShown("returnBtn"));
    app.tap("closeBtn");
    EXPECT_TRUE(app.isShown("header_swv"));
}

TEST_F(FormTest, EachShowingIsFreshFittedToTheWidthAndZoomsUpToThreeTimes) {
    app.resize({720, 1000});
    app.launch("chrge_info");
    app.type("New_Busyo__c", "old");
    app.resize(tabletSize);
    EXPECT_EQ(app.rect("_box").width(), 720);
    app.tap("returnBtn");
    app.launch("chrge_info");
    EXPECT_EQ(app.text("New_Busyo__c"), "");

    // A pinch that would shrink the form below its width is no zoom, nor is it a tap on the button
    // under the first finger.
    app.pinch(app.rect("returnBtn").center() + QPointF(60, 0), 0.5);
    EXPECT_DOUBLE_EQ(app.rect("_box").width(), 1024);
    EXPECT_TRUE(app.isShown("returnBtn"));
    app.pinch({500, 100}, 2);
    emit app.root().input->zoomGesture(1.6);
    EXPECT_DOUBLE_EQ(app.rect("_box").width(), 2048);
    EXPECT_LT(app.rect("_box").left(), 0);
    emit app.root().input->zoomGesture(0.525);
    EXPECT_EQ(app.rect("_box").left(), 0);
}

TEST_F(FormTest, TabFollowsTheFieldsAndScrollsThemIntoView) {
    app.resize(phoneSize);
    app.launch("chg_personal");
    app.tap("New_Zip__c1");
    QStringList order;
    for (int step = 0; step < 11; ++step) {
        app.pressKey(Qt::Key_Tab);
        order << app.window().activeFocusItem()->objectName();
        EXPECT_NO_THROW(app.reach(order.last()));
    }
    EXPECT_EQ(order.join(' ').remove("New_").remove("__c"),
              "Zip2 Address1 Address2 Address2_Kana Address3 Address3_Kana Phone1 Phone2 Phone3 returnBtn "
              "next_btn");
}

TEST_F(FormTest, TheAddressPickerWritesTheChosenAddressIntoTheForm) {
    app.launch("chg_personal");
    const auto openPicker = [&] {
        static_cast<AccountForm*>(boxOf(app).content())->getAddr(5);
        app.settle();
    };
    openPicker();
    EXPECT_FALSE(app.isShown("AddressWindow"));

    fill({{"New_Zip__c1", "100"}});
    openPicker();
    EXPECT_EQ(app.text("alertBox/message"), "該当するデータはありませんでした。");
    app.tap("commitBtn");
    app.tap("titleCloseBtn");

    fill({{"New_Zip__c2", "0000"}});
    openPicker();
    app.tap("enterBtn");
    EXPECT_EQ(app.text("message"), "該当するデータを選択してください。");
    saveScreen("alert-box");
    app.tap("commitBtn");
    app.tap("address1");
    app.tap("enterBtn");
    app.saveScreens("accountforms/address-picker");
    app.tap("dismissBtn");
    EXPECT_EQ(app.property("New_Address1__c", "currentText"), "東京都");
    EXPECT_EQ(app.text("New_Address2__c") + app.text("New_Address2_Kana__c"),
              "千代田区試験台チヨダクシケンダイ");

    app.site.fail(site::Fault::soapFault, {.body = "Mst_Post__c"});
    openPicker();
    EXPECT_EQ(app.text("message"), busyLine);
    EXPECT_FALSE(app.isShown("AddressWindow"));
}

}  // namespace kalvo::test
