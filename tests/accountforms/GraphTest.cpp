#include "accountforms/FormTest.h"

namespace kalvo::test {

TEST_P(SizedFormTest, TheGraphShowsAllBatchesWithTipsOnTapAndHover) {
    const QDate start = QDate::fromString(app.site.rows("Opportunity2__c")[0]["Start_Ymd__c"], Qt::ISODate);
    const qint64 lastRow = start.daysTo(start.addMonths(8)) - 1;
    app.clock.setNow(start.addDays(56).startOfDay());
    app.site.setBatchSize(7);
    app.launch("graph");
    EXPECT_FALSE(app.isShown("messageWait"));

    // An item every other day: 28 by day 56, one of them optional, of 57 required.
    const QRectF plot = app.rect("prog_graph");
    app.tapAt({plot.left() + plot.width() * 56 / double(lastRow), plot.bottom() - plot.height() * 27 / 57});
    EXPECT_EQ(app.text("dataTip"), "<b>進捗率</b><br>" + start.addDays(56).toString("yyyy/M/d") + "<br>47%");
    saveScreen("graph");
    app.hover({plot.right() - 60, plot.top()});
    EXPECT_TRUE(app.text("dataTip").endsWith("<br>100%")) << app.text("dataTip");
    app.hover({plot.right() - 60, plot.bottom()});
    EXPECT_FALSE(app.isShown("dataTip"));
    app.tap("returnBtn");
    EXPECT_TRUE(app.isShown("header_swv"));
}

TEST_F(FormTest, AGraphThatCannotBeReadStillShowsItsReturnButton) {
    app.site.fail(site::Fault::delayed, {.body = "Progress__c"});
    app.launch("graph");
    EXPECT_FALSE(app.isShown("returnBtn"));
    app.site.clearFaults();
    app.site.clear("Mst_Content__c");
    app.site.release();
    app.settle();
    EXPECT_TRUE(app.isShown("messageWait"));
    app.tap("returnBtn");

    for (const char* call :
         {"getUserInfo", "from User", "Opportunity2__c", "Progress__c", "Mst_Content__c"}) {
        app.site.clearFaults();
        app.site.fail(site::Fault::soapFault, {.body = call});
        app.launch("graph");
        EXPECT_TRUE(app.isShown("returnBtn")) << call;
    }
}

}  // namespace kalvo::test
