#include "app/records/RecordWriter.h"

#include "app/records/RecordLists.h"
#include "core/AppRoot.h"
#include "core/SharedData.h"
#include "support/Test.h"
#include "support/driver/SiteDriver.h"

namespace kalvo::test {

TEST(RecordWriter, ATestsListsLineUpForFiveQuestionsAndStayFixedForOthers) {
    const auto valuesOf = [](int questions) {
        return "null,null,60,completed,passed" +
               QString(",null,q,choice,undefined,2,wrong,1,3.5").repeated(questions);
    };
    const RecordLists five = RecordLists::ofTest(valuesOf(5), "61.234");
    const QStringList calls = five.calls.split(','), elements = five.elements.split(','),
                      values = five.values.split(',');
    ASSERT_EQ((QList{calls.size(), elements.size(), values.size()}), QList<qsizetype>(3, 49));
    const std::pair<int, const char*> entries[] = {
        {3, "LMSSetValue cmi.core.score.raw 60"},
        {5, "LMSSetValue cmi.core.lesson_status passed"},
        {6, "LMSGetValue cmi.interactions._count null"},
        {17, "LMSSetValue cmi.interactions..correct_responses.0.pattern undefined"},
        {45, "LMSSetValue cmi.interactions..latency 3.5"},
        {46, "LMSSetValue cmi.core.session_time 61.234"},
        {49, "LMSFinish null null"},
    };
    for (const auto& [position, entry] : entries)
        EXPECT_EQ(calls[position - 1] + ' ' + elements[position - 1] + ' ' + values[position - 1], entry);

    const RecordLists three = RecordLists::ofTest(valuesOf(3), "1");
    EXPECT_EQ(three.elements, five.elements);
    EXPECT_EQ(three.values.split(',').size(), 33);
}

TEST(RecordWriter, ATestsRecordCarriesItsAnsweringTime) {
    SiteDriver app;
    app.start();
    app.launchDirect("nothing");
    SharedData::setLearningTotal(61'234);
    app.root().scormTestLogWrite("a,b");
    app.settle();
    EXPECT_EQ(app.site.rows("Scorm_log__c").value(0)["Data5__c"], "a,b,61.234,null,browsed,null");
}

TEST(RecordWriter, CallsBeforeTheConnectorIsThereAreMadeInOrder) {
    SiteDriver app;
    app.start();
    RecordWriter writer;
    writer.initScormLog();
    writer.scormLogin(app.site.openSession(), app.site.endpoint());
    writer.scormContentsLogWrite();
    app.settle();
    // The refusal of the empty record can only be filed in the session that came first.
    EXPECT_EQ(app.site.rows("FlexErrorLogs__c").size(), 1);
}

}  // namespace kalvo::test
