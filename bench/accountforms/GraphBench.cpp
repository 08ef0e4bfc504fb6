#include "accountforms/graph/LearningSchemeGraph.h"
#include "bench/support/Measure.h"

namespace kalvo::bench {

// From the CRM's records to the four lines: 2,000 items, all completed, over 730 days.
static void graphBuild(benchmark::State& state) {
    const QDate start(2025, 4, 1);
    const CrmRecord enrolment("", {{"Start_Ymd__c", start.toString(Qt::ISODate)},
                                   {"Mst_Class__r.Mst_Times__c", "18"},
                                   {"Mst_Class__r.Max_Times__c", "24"}});
    CrmRecords contents, progress;
    for (int item = 0; item < 2000; ++item) {
        const QString id = QString("item%1").arg(item);
        contents.push_back(
            CrmRecord("", {{"Item_Id__c", id}, {"Score__c", item % 10 ? "" : "60"}, {"Option__c", "false"}}));
        progress.push_back(
            CrmRecord("", {{"End_date__c", start.addDays(item % 730).toString(Qt::ISODate) + " 10:00:00"},
                           {"Item_id__c", id},
                           {"Test_status__c", item % 10 ? "" : "passed"}}));
    }

    LearningSchemeGraph graph({});
    const auto build = [&] {
        graph.show(buildDayRows(enrolment, contents, progress, start.addDays(729)));
        for (int series = 0; series < 4; ++series)
            benchmark::DoNotOptimize(graph.line(series, {560, 168}));
    };
    for (auto _ : state) {
        std::vector<double> samples(21);
        std::ranges::generate(samples, [&] { return millisecondsOf(build); });
        state.counters["graph_build_ms"] = percentile(samples, 50);
    }
}
BENCHMARK(graphBuild)->Iterations(1);

}  // namespace kalvo::bench
