#include "bench/support/Measure.h"
#include "law/search/LawCache.h"
#include "law/search/LawRows.h"
#include "support/TempFiles.h"

namespace kalvo::bench {
namespace {

constexpr int articleCount = 500;
constexpr int rounds = 101;

// A megabyte, indented and about as rich in elements as the published laws are.
QByteArray generatedLaw() {
    const QString indent = '\n' + QString(10, ' ');
    const QString sentence =
        "<Sentence Num=\"1\" WritingMode=\"vertical\">工事責任者は、第%1号の配線の工事が完了したときは、"
        "遅滞なく検査を行い、その結果を記録して、利用者に引き渡さなければならない。</Sentence>";
    const QString paragraph = indent + "<Paragraph Num=\"%2\">" + indent + "<ParagraphNum>%2</ParagraphNum>" +
                              indent + "<ParagraphSentence>" + indent + sentence + indent +
                              "</ParagraphSentence>" + indent + "</Paragraph>";
    QString law = "<Law><LawBody><MainProvision><Chapter>";
    for (int n = 1; n <= articleCount; ++n) {
        law += QString(
                   "<Article Num=\"%1\"><ArticleCaption>（工事の検査）</ArticleCaption>"
                   "<ArticleTitle>第%1条</ArticleTitle>")
                   .arg(n);
        for (int p = 1; p <= 5; ++p)
            law += paragraph.arg(n).arg(p);
        law += "</Article>";
    }
    return (law + "</Chapter></MainProvision></LawBody></Law>").toUtf8();
}

double medianOf(const std::function<void()>& work) {
    std::vector<double> samples;
    for (int round = 0; round < rounds; ++round)
        samples.push_back(millisecondsOf(work));
    return percentile(samples, 50);
}

void openAndSearch(benchmark::State& state) {
    test::TempFiles files;
    const QByteArray bytes = generatedLaw();
    const QString path = LawCache::pathOf("law.xml");
    if (bytes.size() < 1'000'000 || !files.write(path, bytes))
        return state.SkipWithError("The law could not be made");

    LawRows rows;
    for (auto _ : state) {
        const double bareMs = medianOf([&] {
            pugi::xml_document document;
            benchmark::DoNotOptimize(document.load_buffer(bytes.constData(), size_t(bytes.size())));
        });
        const double openMs = medianOf([&] { rows.setLaw(*readEgovLaw(*files.read(path))); });
        if (rows.rowCount() != articleCount)
            return state.SkipWithError("The law did not open");
        state.counters["law_open_ratio"] = openMs / bareMs;

        // The slowest kind: found only in the last article, so that all the wording is read.
        state.counters["law_search_ms"] = medianOf([&] {
            rows.showAll();
            rows.search("第500号");
        });
        if (rows.rowCount() != 1)
            return state.SkipWithError("The search missed its article");
    }
}
BENCHMARK(openAndSearch)->Iterations(1);

}  // namespace
}  // namespace kalvo::bench
