#pragma once

#include <QVariantList>

#include "law/study/PartOrder.h"
#include "law/study/StudyPattern.h"

namespace kalvo {

// Pattern 3: the learner rebuilds an article by tapping its parts in order.
class OrderingPattern : public kalvo::StudyPattern {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the law study")
    // {number, label} for each part still listed.
    Q_PROPERTY(QVariantList parts READ parts NOTIFY changed)
    Q_PROPERTY(QString lawText READ lawText NOTIFY changed)
    // The verdict of the last marking, which the cover shows.
    Q_PROPERTY(bool markedCorrect MEMBER m_markedCorrect NOTIFY changed)
public:
    explicit OrderingPattern(Wording wording);

    QVariantList parts() const;
    QString lawText() const { return m_order.assembledText(); }

    Q_INVOKABLE void selectDdButton(int part);

    bool allAnswered() const override { return m_order.allChosen(); }
    bool answerShown() const override { return m_order.isAnswerShown(); }
    bool canTakeBack() const override { return m_covered || m_order.hasChoices() || m_order.isAnswerShown(); }
    void reset_clickHandler() override;
    void shuful_clickHandler() override { reset_clickHandler(); }
    void result_clickHandler() override;
    void correct_clickHandler() override;
    void back_clickHandler() override;

signals:
    void partChosen();
    void partReturned();

private:
    Wording m_wording;
    PartOrder m_order;
    bool m_markedCorrect = false;
};

}  // namespace kalvo
