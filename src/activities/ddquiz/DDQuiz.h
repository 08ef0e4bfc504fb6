#pragma once

#include "activities/ddquiz/BoardCycle.h"
#include "activities/host/Activity.h"
#include "player/quiz/KeywordPairs.h"

namespace kalvo {

// The keyword drag-and-drop quiz: the lesson's keywords are dragged onto their descriptions, four
// pairs to a board. A tile is known by its home row.
class DDQuiz : public kalvo::Activity {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the activity host")
    Q_PROPERTY(QStringList keywords READ keywords NOTIFY changed)
    Q_PROPERTY(QStringList descriptions READ descriptions NOTIFY changed)
    // For each tile, the row of the description that it lies on, or -1.
    Q_PROPERTY(QList<int> places MEMBER m_places NOTIFY changed)
    // For each tile, whether it lies on a description that fits it.
    Q_PROPERTY(QList<bool> solved READ solved NOTIFY changed)
    // For each tile, whether its result has been cleared since the deal, as every lift clears it.
    Q_PROPERTY(QList<bool> cleared MEMBER m_cleared NOTIFY changed)
public:
    DDQuiz();

    void creationComplete() override;
    void setData(const Keywords& entries);

    QStringList keywords() const { return m_board.keywords; }
    QStringList descriptions() const { return m_board.descriptions; }
    QList<bool> solved() const;

    // The same board in new orders.
    Q_INVOKABLE void onReset();
    // The next board.
    Q_INVOKABLE void onShuffle();
    // A lifted tile counts as at home, so that is where it goes if its release is lost.
    Q_INVOKABLE void onKwStartDrag(int tile);
    // `row` is that of the description under the pointer, or -1.
    Q_INVOKABLE void onKwStopDrag(int tile, int row);

private:
    bool checkResult(qsizetype tile) const;

    Keywords m_wordOrgArray;
    AnswerMap m_answerObject;
    BoardCycle m_cycle;
    TileTexts m_board;
    QList<int> m_places;
    QList<bool> m_cleared;
};

}  // namespace kalvo
