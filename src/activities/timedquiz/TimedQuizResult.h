#pragma once

#include <QtQml/qqmlregistration.h>

#include "movie/ArtworkTimeline.h"

namespace kalvo {

// The end of a timed quiz: a celebration for the two best bands and a tornado for the others,
// after which the count, the comment and the buttons stand.
class TimedQuizResult : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the timed quiz")
    Q_PROPERTY(kalvo::Timeline* mcResult READ mcResult CONSTANT)
    Q_PROPERTY(kalvo::Timeline* tornado READ tornado CONSTANT)
    Q_PROPERTY(int correct MEMBER m_correct NOTIFY changed)
    Q_PROPERTY(QString comment MEMBER m_comment NOTIFY changed)
    // Whether the animation has come to rest, and again and exit are offered.
    Q_PROPERTY(bool finished MEMBER m_finished NOTIFY changed)
public:
    TimedQuizResult();

    Timeline* mcResult() { return &m_mcResult; }
    Timeline* tornado() { return &m_tornado; }

    // Level 0 stands for a score without a band, which gets no animation.
    void show(int correct, const QString& comment, int level);

signals:
    void changed();

private:
    void finish();

    ArtworkTimeline m_mcResult{115, {{"succeed", 90}}};
    ArtworkTimeline m_tornado{47, {{"worse", 2}, {"worst", 33}}};
    int m_correct = 0;
    QString m_comment;
    bool m_finished = false;
};

}  // namespace kalvo
