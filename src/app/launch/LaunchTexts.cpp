#include "app/launch/LaunchTexts.h"

#include <QStringList>
#include <QUrl>
#include <span>

namespace kalvo {
namespace {

using Keyword = std::pair<const char*, const char*>;

// The first that a path contains decides.
constexpr Keyword activityViews[] = {
    {"keyword-xml-search", "Activity_KeywordSearch"},
    {"qtp", "Activity_QTP"},
    {"timeshock_quiz", "Activity_TsQuiz"},
    {"Houki-xml-search", "Activity_HoukiSearch"},
    {"law", "Activity_Law"},
    {"network", "Activity_LoCase_network"},
};
constexpr Keyword trainerClassCodes[] = {
    {"_aid.htm", "ad"}, {"_a.htm", "d1"}, {"_b.htm", "d2"}, {"_c.htm", "d3"}};

QString firstNamedIn(const QString& path, std::span<const Keyword> keywords) {
    for (const auto& [word, meaning] : keywords) {
        if (path.contains(word))
            return meaning;
    }
    return {};
}

std::optional<QString> scriptValue(const QString& page, const QString& variable) {
    const QString marker = "var " + variable + " = \"";
    const qsizetype at = page.indexOf(marker);
    const qsizetype end = page.indexOf("\";", at + marker.size());
    if (at < 0 || end < 0)
        return std::nullopt;
    return page.first(end).sliced(at + marker.size());
}

// The name stands behind a blank and a quote.
std::optional<QString> testName(const QString& page, const QString& marker) {
    constexpr int length = 12;
    const qsizetype at = page.lastIndexOf(marker);
    const QString name = page.mid(at + marker.size() + 2, length);
    if (at < 0 || name.size() < length)
        return std::nullopt;
    return name;
}

}  // namespace

SessionHandoff SessionHandoff::read(const QString& text) {
    const QStringList fields = text.split('@');
    return {fields.value(0), fields.value(1), fields.value(2)};
}

LoginHandoff LoginHandoff::read(const QString& text) {
    const QStringList fields = text.split('@');
    return {fields.size() < 8 ? QString() : fields.mid(2, 6).join('@'), fields.value(8)};
}

ContentLaunch ContentLaunch::read(const QString& text) {
    QString base = text.section("index.htm", 0, 0);
    base.chop(1);
    const QStringList query = text.section('?', 1, 1).split('@');
    const QString type = query.value(3);
    return {base, text.contains('?'), type == "content_ref" ? "content" : type, query.value(4),
            query.value(5)};
}

std::optional<LessonChoice> LessonChoice::fromStartPage(const QString& page) {
    const auto number = scriptValue(page, "sconum");
    const auto level = scriptValue(page, "lod");
    const auto classCode = scriptValue(page, "classcode");
    // The level and the class code name files too, the workbook's among them; either may be empty.
    const auto isPlainOrEmpty = [](const QString& text) { return text.isEmpty() || isPlainName(text); };
    if (!number || !level || !classCode || !isPlainName(*number) || !isPlainOrEmpty(*level) ||
        !isPlainOrEmpty(*classCode))
        return std::nullopt;
    return LessonChoice{*number, number->section('_', 0, 0), *level, *classCode};
}

std::optional<VideoLesson> VideoLesson::fromAddress(const QString& address) {
    const QString marker = "ver100";
    const QString path = address.section('?', 0, 0);
    if (!path.contains(marker))
        return std::nullopt;
    const QString base = path.first(path.indexOf(marker) + marker.size());
    const QString number = path.mid(base.size() + 1, 11);
    if (!isPlainName(number))
        return std::nullopt;
    return VideoLesson{base, {number, "cc01", "A", "d1"}};
}

std::optional<TestNames> TestNames::fromStartPage(const QString& page) {
    const auto fileList = testName(page, "filelistname =");
    const auto request = testName(page, "requestname =");
    if (!fileList || !request)
        return std::nullopt;
    return TestNames{*fileList, *request}.ifPlain();
}

std::optional<TestNames> TestNames::fromMenuAddress(const QString& address) {
    const QStringList pieces = address.split('_');
    if (pieces.size() < 5)
        return std::nullopt;
    return TestNames{pieces[3] + "_testdb", pieces[3] + '_' + pieces[4] + "_test"}.ifPlain();
}

std::optional<TestNames> TestNames::ifPlain() const {
    if (!isPlainName(fileList) || !isPlainName(request))
        return std::nullopt;
    return *this;
}

bool isPlainName(const QString& name) {
    const auto isPlain = [](QChar c) { return c.isLetterOrNumber() || c == '_' || c == '-' || c == '.'; };
    return !name.isEmpty() && !name.contains("..") && std::ranges::all_of(name, isPlain);
}

bool isPagePathBelow(const QString& path) {
    const auto staysBelow = [](const QString& text) { return !text.contains("..") && !text.contains('\\'); };
    return staysBelow(path) && staysBelow(QUrl::fromPercentEncoding(path.toUtf8()));
}

QString activityViewOf(const QString& pagePath) {
    return firstNamedIn(pagePath, activityViews);
}

QString trainerClassCodeOf(const QString& pagePath) {
    return firstNamedIn(pagePath, trainerClassCodes);
}

}  // namespace kalvo
