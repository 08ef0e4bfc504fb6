#include "site/portal/Course.h"

#include <QStringList>

namespace kalvo::site {

using enum CourseItem::Kind;

const QList<CourseItem>& courseItems() {
    // clang-format off
    static const QList<CourseItem> items = {
        {lesson, "ktkk_010101", "電気通信技術の基礎", "オームの法則と合成抵抗",
         "直流回路の電圧・電流・抵抗の関係を学びます。", "ktkk_010101"},
        {lesson, "ktkk_010105", "電気通信技術の基礎", "交流回路の電力",
         "有効電力・無効電力と力率を学びます。", "ktkk_010105"},

        {test, "test_random", "電気通信技術の基礎", "中間テスト（ランダム出題）",
         "全5問。60点以上で合格です。", "kiso1_1_test"},
        {test, "test_fixed", "電気通信技術の基礎", "中間テスト（固定出題）",
         "全5問。毎回同じ順に出題します。", "kiso1_2_test"},

        {video, "cc01_010101", "接続工事の技術", "LANケーブルにプラグを付ける",
         "作業の手順を動画で確かめます。", "cc01_010101"},

        {direct, "network", "接続工事の技術", "ネットワークシミュレーター",
         "Webとメールのデータの流れをたどります。", "learningactivity/network/index.html"},

        {direct, "law_study", "法規", "条文学習",
         "穴埋めと並べ替えで条文を覚えます。", "learningactivity/law/index.html"},
        {direct, "law_search", "法規", "法規検索",
         "法令の条文を語句で探します。", "learningactivity/Houki-xml-search/index.html"},

        {direct, "trainer", "演習と調べもの", "確認問題（総合種）",
         "解き方を確かめながら問題を解きます。", "learningactivity/qtp/index_aid.htm"},
        {direct, "trainer_d1", "演習と調べもの", "確認問題（第1種）",
         "第1種の範囲の問題を解きます。", "learningactivity/qtp/index_a.htm"},
        {direct, "trainer_d2", "演習と調べもの", "確認問題（第2種）",
         "第2種の範囲の問題を解きます。", "learningactivity/qtp/index_b.htm"},
        {direct, "trainer_d3", "演習と調べもの", "確認問題（第3種）",
         "第3種の範囲の問題を解きます。", "learningactivity/qtp/index_c.htm"},

        {direct, "timed_quiz", "演習と調べもの", "○×タイムクイズ",
         "制限時間内に○か×かで答えます。", "learningactivity/timeshock_quiz/index.html"},

        {direct, "keyword_search", "演習と調べもの", "キーワード検索",
         "講座に出てくる用語を調べます。", "learningactivity/keyword-xml-search/index.html"},

        {form, "chg_personal", {}, "基本情報の変更", "住所と電話番号の変更を届け出ます。", "chg_personal"},
        {form, "chg_mail", {}, "メールアドレスの変更", "連絡先のメールアドレスの変更を届け出ます。", "chg_mail"},
        {form, "chrge_info", {}, "教育担当者の変更", "所属先の教育担当者の変更を届け出ます。", "chrge_info"},
        {graph, "graph", {}, "学習進捗グラフ", "標準の進み方や目標と、いまの進捗を比べます。", "Graph"},
    };
    // clang-format on
    return items;
}

QStringList courseSections() {
    QStringList sections;
    for (const CourseItem& item : courseItems())
        sections << item.section;
    sections.removeAll(QString());
    sections.removeDuplicates();
    return sections;
}

QStringList CourseItem::levels() const {
    return kind == lesson ? QStringList{"A", "B", "C"} : QStringList{QString()};
}

// The course menu reads these paths by their underscores: a lesson's has five pieces, and a test's
// fourth and fifth make its names.
QString CourseItem::pagePath(const QString& level) const {
    switch (kind) {
        case lesson:
        case video:
            return QString("sco/%1/%2/%2_%3_%4.htm")
                .arg(name.section('_', 0, 0), name, classCode, level.isEmpty() ? "a" : level.toLower());
        case test:
            return "learningactivity/qti_ver2/start_page_" + name + ".htm";
        case direct:
            return name;
        default:
            return {};
    }
}

QString CourseItem::startPage(const QString& level) const {
    const QString script = kind == test
                               ? QString("var filelistname = \"%1_testdb\";\nvar requestname = \"%2\";")
                                     .arg(name.section('_', 0, 0), name)
                               : QString("var sconum = \"%1\";\nvar lod = \"%2\";\nvar classcode = \"%3\";")
                                     .arg(name, level.isEmpty() ? "A" : level, classCode);
    return QString("<!DOCTYPE html>\n<meta charset=\"UTF-8\">\n<title>%1</title>\n<script>\n%2\n</script>\n")
        .arg(title.toHtmlEscaped(), script);
}

}  // namespace kalvo::site
