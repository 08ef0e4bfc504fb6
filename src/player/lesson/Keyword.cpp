#include "player/lesson/Keyword.h"

#include <map>

#include "player/lesson/Level.h"

namespace kalvo {
namespace {

Keyword keywordOf(xml::Node kwstring) {
    std::map<QString, QString> byPriority;
    for (xml::Node langstring : xml::children(kwstring, "langstring"))
        byPriority[xml::attribute(langstring, "priority")] += xml::text(langstring);

    Keyword entry{.keyword = byPriority["1"],
                  .description = spansOf(xml::child(kwstring, "description")),
                  .graphic = xml::attribute(kwstring, "graphic"),
                  .levelMark = xml::attribute(kwstring, "levelofdifficulty")};
    for (const char* priority : {"2", "3", "4", "5"}) {
        if (byPriority.contains(priority))
            entry.headings.append(byPriority[priority]);
    }
    return entry;
}

}  // namespace

Spans Keyword::headingLines() const {
    Spans lines;
    for (const QString& heading : QStringList{keyword} + headings)
        lines.append(Span{"【" + heading + "】\n", "default1"});
    return lines;
}

Keywords keywordsOf(const xml::Nodes& kwstrings) {
    Keywords keywords;
    for (xml::Node kwstring : kwstrings)
        keywords.append(keywordOf(kwstring));
    return keywords;
}

Keywords dictionaryOf(const xml::Nodes& learningactivities) {
    Keywords keywords;
    for (xml::Node activity : learningactivities) {
        for (xml::Node dictionary : xml::children(activity, "dictionary"))
            keywords += keywordsOf(xml::children(dictionary, "kwstring"));
    }
    return keywords;
}

Keywords listedAt(const QString& level, Keywords keywords) {
    keywords.removeIf([&](const Keyword& entry) { return isHiddenAt(level, entry.levelMark); });
    return keywords;
}

Keywords quizzedAt(const QString& level, Keywords keywords) {
    keywords.removeIf([&](const Keyword& entry) { return isHiddenFromQuizAt(level, entry.levelMark); });
    return keywords;
}

}  // namespace kalvo
