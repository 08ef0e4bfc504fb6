#pragma once

#include "player/lesson/Spans.h"

namespace kalvo {

// One entry of a lesson's keyword dictionary.
struct Keyword {
    QString keyword;
    // The further headings of the description, by priority.
    QStringList headings;
    Spans description;
    // A picture movie in the lesson's folder; "0" for none.
    QString graphic;
    QString levelMark;

    // The description as the quizzes ask it.
    QString descriptionText() const { return joinedText(description); }
    // A line "【…】" for the keyword and for each heading, in the class "default1".
    Spans headingLines() const;
};
using Keywords = QList<Keyword>;

// Of `kwstring` elements.
Keywords keywordsOf(const xml::Nodes& kwstrings);
// Of the dictionaries of `learningactivity` elements.
Keywords dictionaryOf(const xml::Nodes& learningactivities);

// What the overlay lists at a level, and what the keyword panel and the quizzes take.
Keywords listedAt(const QString& level, Keywords keywords);
Keywords quizzedAt(const QString& level, Keywords keywords);

}  // namespace kalvo
