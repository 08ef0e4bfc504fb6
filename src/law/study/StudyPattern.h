#pragma once

#include "stage/ScreenObject.h"

namespace kalvo {

// The work on one article in one of the study's patterns. Its skin holds the two work areas.
class StudyPattern : public kalvo::ScreenObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the law study")
    Q_PROPERTY(bool covered MEMBER m_covered NOTIFY changed)
    Q_PROPERTY(bool allAnswered READ allAnswered NOTIFY changed)
    // The answer is on show, and the learner has not moved anything since.
    Q_PROPERTY(bool answerShown READ answerShown NOTIFY changed)
    Q_PROPERTY(bool canGoForward READ canGoForward NOTIFY changed)
    Q_PROPERTY(bool canTakeBack READ canTakeBack NOTIFY changed)
public:
    using ScreenObject::ScreenObject;

    virtual bool allAnswered() const = 0;
    virtual bool answerShown() const = 0;
    virtual bool canGoForward() const { return false; }
    virtual bool canTakeBack() const { return false; }

    Q_INVOKABLE virtual void reset_clickHandler() = 0;
    Q_INVOKABLE virtual void shuful_clickHandler() = 0;
    // Marks the work, and shows the answer.
    Q_INVOKABLE virtual void result_clickHandler() = 0;
    Q_INVOKABLE virtual void correct_clickHandler() = 0;
    // The next blank of pattern 2, and taking a choice back in pattern 3.
    Q_INVOKABLE virtual void forward_clickHandler() {}
    Q_INVOKABLE virtual void back_clickHandler() {}

signals:
    // The work begins anew, so the areas scroll back to their tops.
    void restarted();

protected:
    // Marking lays a cover over the question area.
    bool m_covered = false;
};

}  // namespace kalvo
