#include "accountforms/graph/DayRows.h"

#include <QScopeGuard>
#include <ctime>

#include "accountforms/graph/DateUtil.h"
#include "support/Test.h"

namespace kalvo::test {
namespace {

CrmRecord enrolment(const QString& start, const QString& targetEnd = {}, const QString& maxMonths = "12.9") {
    return CrmRecord("", {{"Start_Ymd__c", start},
                          {"End_Plan__c", targetEnd},
                          {"Mst_Class__r.Mst_Times__c", "6.0"},
                          {"Mst_Class__r.Max_Times__c", maxMonths}});
}

CrmRecord item(const char* id, const char* optional = "false", const char* score = "") {
    return CrmRecord("", {{"Item_Id__c", id}, {"Option__c", optional}, {"Score__c", score}});
}

CrmRecord done(const char* id, const QString& date, const char* status = "") {
    return CrmRecord("",
                     {{"Item_id__c", id}, {"End_date__c", date + " 23:59:00"}, {"Test_status__c", status}});
}

}  // namespace

TEST(DayRows, ThePlanIsCountedInCalendarDaysInEveryTimeZone) {
    const auto restore = qScopeGuard([] {
        qunsetenv("TZ");
        tzset();
    });
    for (const char* zone : {"Asia/Tokyo", "Europe/Berlin", "America/Santiago"}) {
        SCOPED_TRACE(zone);
        qputenv("TZ", zone);
        tzset();
        const auto rows =
            buildDayRows(enrolment("2025-04-01"), {item("a")}, {done("a", "2025-11-02")}, {2026, 6, 1});
        ASSERT_EQ(rows.size(), 365u);
        EXPECT_EQ(chartDateLabel(rows[182].date), "2025/9/30");
        EXPECT_EQ(chartDateLabel(rows.back().date), "2026/3/31");
        EXPECT_EQ(rows[0].std, (Share{1, 183}));
        EXPECT_EQ(chartVerticalLabel(*rows[9].uend), "5%");
        EXPECT_EQ(rows[181].std, (Share{182, 183}));
        EXPECT_EQ(rows[182].std->value(), 1);
        EXPECT_EQ(rows[215].scolen, 1);
    }
}

TEST(DayRows, ProgressCountsRequiredItemsAndPassedTestsUpToToday) {
    const auto rows = buildDayRows(enrolment("2025-04-01", "2025-04-04"),
                                   {item("first"), item("early"), item("test", "false", "60"),
                                    item("extra", "true", "60"), item("open")},
                                   {done("first", "2025-04-01"), done("first", "2025-04-02"),
                                    done("early", "2025-03-31"), done("test", "2025-04-03", "failed"),
                                    done("extra", "2025-04-02", "passed"), done("foreign", "2025-04-01")},
                                   {2025, 4, 3});
    QStringList days;
    for (const DayRow& row : std::vector(rows.begin(), rows.begin() + 4)) {
        const auto label = [](auto share) { return share ? chartVerticalLabel(*share) : "-"; };
        days << label(row.progress) + ' ' + label(row.test) + ' ' + label(row.uend);
    }
    EXPECT_EQ(days.join('|'), "25% 0% 25%|25% 50% 50%|50% 50% 75%|- - 100%");
    EXPECT_EQ(rows[2].rate, 2 / (4.0 * 2 / 183));
    EXPECT_EQ(chartVerticalLabel({29, 100}), "29%");
}

TEST(DayRows, AFaultyEnrolmentGivesNoRowsOrABoundedNumber) {
    EXPECT_TRUE(buildDayRows(enrolment("someday"), {}, {}, {2025, 4, 3}).empty());
    EXPECT_TRUE(buildDayRows(enrolment("2025-04-01", "", "0"), {}, {}, {2025, 4, 3}).empty());
    EXPECT_LT(buildDayRows(enrolment("2025-04-01", "", "1e12"), {}, {}, {2025, 4, 3}).size(), 40'000u);
}

TEST(DateUtil, MonthsRunOverAndTheModeAloneGivesTheDirection) {
    using namespace DateUtil;
    const auto at = [](const char* date) { return QDate::fromString(date, Qt::ISODate).startOfDay(Qt::UTC); };
    EXPECT_EQ(monthAdd("+", at("2025-01-31"), 1), at("2025-03-03"));
    EXPECT_EQ(monthAdd("+", at("2025-11-15"), -3), at("2026-02-15"));
    EXPECT_EQ(monthAdd("-", at("2025-02-15"), 15), at("2023-11-15"));
    EXPECT_EQ(dateAdd("?", at("2024-02-29"), {.years = 1, .months = 5, .days = 1}), at("2025-03-02"));
    EXPECT_EQ(dateDiff(at("2026-02-03"), at("2025-01-01")), (Span{-1, -1, -2}));
}

}  // namespace kalvo::test
