#pragma once

#include <QList>
#include <QString>

#include "platform/Result.h"

namespace kalvo {

class Random;

struct TimedQuestion {
    QString question;
    QString answer;  // "A" or "B"
    QString a1;
    QString a2;
    QString sound;
};

// The timed quiz's question file: its items, and the bands that turn a score into a result.
class TimedQuestionFile {
public:
    static constexpr int questionCount = 12;

    // A file with too few items for one round is an error.
    static Result<TimedQuestionFile> read(const QByteArray& bytes);

    // Twelve different items of the first hundred, in asking order.
    QList<TimedQuestion> draw(Random& random) const;
    // The position of the score's band, from 1; 0 when no band covers it.
    int getLevel(int score) const;
    // Empty when the score has no band, or its band no feedback.
    QString getComment(int score) const;

private:
    struct Band {
        int min;
        int max;
        QString linkrefid;
    };
    struct Feedback {
        QString ident;
        QString comment;
    };

    QList<TimedQuestion> m_items;
    QList<Band> m_bands;
    QList<Feedback> m_feedbacks;
};

}  // namespace kalvo
