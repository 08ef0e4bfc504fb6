#pragma once

#include <QList>

#include "platform/Result.h"

namespace kalvo {

// One stretch of an article's wording.
struct WordingRun {
    enum Kind { Text, Keyword, Break };

    Kind kind = Text;
    QString text;
    // A line of the ordering pattern's assembled text ends after this run.
    bool endsLine = false;
};
using Wording = QList<WordingRun>;

struct LawArticle {
    QString no;
    QString label;
    // Its place in the law: "第1章 総則".
    QString courseName;
    Wording wording;
};

// The articles of a study file, in document order.
Result<QList<LawArticle>> readLawContent(const QByteArray& bytes);

QStringList keywordsOf(const Wording& wording);
// The wording of all articles that carry the number, joined.
Wording wordingOfNumber(const QList<LawArticle>& articles, const QString& no);

}  // namespace kalvo
