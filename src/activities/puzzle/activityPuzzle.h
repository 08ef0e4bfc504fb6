#pragma once

#include <QSizeF>
#include <list>

#include "activities/host/Activity.h"
#include "activities/puzzle/LetterBoard.h"
#include "platform/Timer.h"
#include "player/lesson/Keyword.h"

namespace kalvo {

// The letter puzzle: one of the lesson's keywords is rebuilt from its letters, by its description.
class activityPuzzle : public kalvo::Activity {
    Q_OBJECT
    QML_NAMED_ELEMENT(LetterPuzzle)
    QML_UNCREATABLE("Made by the activity host")
    Q_PROPERTY(bool hasKeywords READ hasKeywords NOTIFY changed)
    Q_PROPERTY(QString description MEMBER m_description NOTIFY changed)
    Q_PROPERTY(QStringList letters READ letters NOTIFY changed)
    Q_PROPERTY(QStringList tiles READ tiles NOTIFY changed)
    Q_PROPERTY(QList<bool> slotFilled READ slotFilled NOTIFY changed)
    Q_PROPERTY(QList<bool> tileUsed READ tileUsed NOTIFY changed)
    Q_PROPERTY(int columns MEMBER m_columns NOTIFY changed)
    Q_PROPERTY(QSizeF descriptionSize MEMBER m_descriptionSize NOTIFY changed)
public:
    activityPuzzle();

    void creationComplete() override;
    // Draws a board from these entries.
    void setData(const Keywords& entries);

    bool hasKeywords() const { return !m_wordXml.isEmpty(); }
    QStringList letters() const { return m_board.letters; }
    QStringList tiles() const { return m_board.tiles; }
    QList<bool> slotFilled() const { return m_board.slotFilled; }
    QList<bool> tileUsed() const { return m_board.tileUsed; }

    // `slot` is the one under the pointer, or -1.
    Q_INVOKABLE void dragDropHandler(int tile, int slot);
    Q_INVOKABLE void btn_restart_clickHandler();
    Q_INVOKABLE void btn_next_clickHandler() { setData(m_wordXml); }
    Q_INVOKABLE void btn_correct_clickHandler();

private:
    void onResize();
    void setSplitView();

    Keywords m_wordXml;
    QString m_description;
    LetterBoard m_board;
    int m_columns = 0;
    QSizeF m_descriptionSize;
    std::list<Timer> m_resizeTimers;
};

}  // namespace kalvo
