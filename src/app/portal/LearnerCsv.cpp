#include "app/portal/LearnerCsv.h"

#include <QHash>
#include <QRegularExpression>

namespace kalvo {
namespace {

struct Column {
    const char* key;
    const char* title;
    bool hasReferences = false;
};

constexpr Column columns[] = {
    {"lmsid", "LMS ID"},
    {"name", "受講者名", true},
    {"className", "受講クラス名", true},
    {"progbase", "基礎進捗"},
    {"progskill", "技術進捗"},
    {"proglaw", "法規進捗"},
    {"scoinfo", "全学習進捗"},
    {"testinfo", "中間テスト進捗率(%)"},
    {"totalStudiedTime", "学習時間合計"},
    {"baseStudiedTime", "基礎学習時間"},
    {"skillStudiedTime", "技術学習時間"},
    {"lawStudiedTime", "法規学習時間"},
    {"Start_Ymd", "受講開始日"},
    {"End_Ymd", "最大受講期間"},
    {"cbt_state", "修了試験状況", true},
    {"Cert_Ymd", "修了日"},
    {"cbt_exam_day_1", "修了試験日"},
    {"cbt_result_1", "修了試験結果", true},
    {"cbt_base_score_1", "修了試験 基礎 点数"},
    {"cbt_skill_score_1", "修了試験 技術 点数"},
    {"cbt_law_score_1", "修了試験 法規 点数"},
    {"cbt_exam_day_2", "追試験日"},
    {"cbt_result_2", "追試験結果", true},
    {"cbt_base_score_2", "追試験 基礎 点数"},
    {"cbt_skill_score_2", "追試験 技術 点数"},
    {"cbt_law_score_2", "追試験 法規 点数"},
};

// In this order: what reads these files may rely on it.
constexpr char rowEnd[] = "\n\r";

// "%u3042" is a UTF-16 code unit and "%E9" a character up to 255.
QString unescaped(const QString& text) {
    static const QRegularExpression escape("%(?|u([0-9A-Fa-f]{4})|([0-9A-Fa-f]{2}))");
    QString plain;
    qsizetype copied = 0;
    for (const auto& match : escape.globalMatch(text)) {
        plain += QStringView(text).sliced(copied, match.capturedStart() - copied);
        plain += QChar(match.capturedView(1).toUShort(nullptr, 16));
        copied = match.capturedEnd();
    }
    return plain + text.mid(copied);
}

QString withReferencesDecoded(const QString& value) {
    QString decoded;
    const QStringList pieces = value.split(';');
    for (const QString& piece : pieces) {
        decoded += piece.section('&', 0, 0);
        bool isNumber = false;
        const char32_t code = piece.section('&', 1).section('#', 1, 1).toUInt(&isNumber);
        if (isNumber && code <= QChar::LastValidCodePoint)
            decoded += QStringView(QChar::fromUcs4(code));
        else if (!piece.contains('&') && &piece != &pieces.last())
            decoded += ';';  // it ended no reference
    }
    return decoded;
}

QString rowOf(const QString& record) {
    QHash<QString, QString> values;
    for (const QString& pair : record.section(']', 0, 0).section('[', 1).split(',')) {
        const QString value = pair.section('=', 1, 1).trimmed();
        values[pair.section('=', 0, 0).trimmed()] = value == "null" ? QString() : value;
    }
    QStringList cells;
    for (const Column& column : columns)
        cells << (column.hasReferences ? withReferencesDecoded(values[column.key]) : values[column.key]);
    return cells.join(", ") + rowEnd;
}

}  // namespace

QString learnerCsv(const QString& escapedList) {
    QStringList titles;
    for (const Column& column : columns)
        titles << '"' + QString(column.title) + '"';
    QString csv = titles.join(',') + rowEnd;

    QString list = unescaped(escapedList).mid(1);
    list.chop(1);
    for (const QString& record : list.split("MapUtilClass:").mid(1))
        csv += rowOf(record);
    return csv;
}

QString learnerCsvFileName(QDate today) {
    return QString("kalvolist%1%2%3.csv").arg(today.year()).arg(today.month()).arg(today.day());
}

}  // namespace kalvo
