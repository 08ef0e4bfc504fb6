#pragma once

#include <QFile>

#include "core/SharedData.h"
#include "player/lesson/Keyword.h"
#include "player/lesson/ScoXmlManager.h"
#include "support/Headless.h"
#include "support/Test.h"

// Lessons for the keyword quizzes, held as the player would hold them.
namespace kalvo::test {

inline QString kwstring(const QString& keyword, const QString& description,
                        const QString& attributes = R"(graphic="0")") {
    return QString(R"(<kwstring %3><langstring priority="1">%1</langstring>)"
                   "<description><span>%2</span></description></kwstring>")
        .arg(keyword, description, attributes);
}

inline void holdLesson(const QByteArray& bytes) {
    ASSERT_TRUE(ScoXmlManager::hold(bytes));
    SharedData::setReturnPage("Menu");
}

inline void holdDictionary(const QString& kwstrings) {
    holdLesson(("<scocontents><learningactivity><dictionary>" + kwstrings +
                "</dictionary></learningactivity></scocontents>")
                   .toUtf8());
}

inline void holdSampleLesson() {
    QFile file(buildPath("sample/sco/ktkk/ktkk_010101/ktkk_010101.xml"));
    ASSERT_TRUE(file.open(QFile::ReadOnly));
    holdLesson(file.readAll());
}

// The keyword of the held lesson that has this description.
inline QString keywordFor(const QString& description) {
    for (const Keyword& entry : keywordsOf(ScoXmlManager::kwstringNode())) {
        if (entry.descriptionText() == description)
            return entry.keyword;
    }
    return {};
}

}  // namespace kalvo::test
