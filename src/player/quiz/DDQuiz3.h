#pragma once

#include "player/quiz/KeywordPairs.h"
#include "player/scenes/SceneObject.h"

namespace kalvo {

// The quiz that closes a lesson: every keyword is to be dragged onto its description.
class DDQuiz3 : public kalvo::SceneObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(QStringList keywords READ keywords NOTIFY dealt)
    Q_PROPERTY(QStringList descriptions READ descriptions NOTIFY dealt)
    // For each description, the index of the keyword that lies on it, or -1.
    Q_PROPERTY(QList<int> joined MEMBER m_joined NOTIFY changed)
    // The index of the keyword that is being dragged, or -1.
    Q_PROPERTY(int lifted MEMBER m_lifted NOTIFY changed)
public:
    explicit DDQuiz3(const Keywords& entries);

    QStringList keywords() const { return m_texts.keywords; }
    QStringList descriptions() const { return m_texts.descriptions; }
    bool isDragging() const { return m_lifted >= 0; }
    void leave() override { drop(-1); }

    Q_INVOKABLE void shuffleData();
    Q_INVOKABLE void resetData();
    Q_INVOKABLE void lift(int keyword);
    // -1 for a release over no description. A wrong drop changes nothing.
    Q_INVOKABLE void drop(int description);

signals:
    void dealt();
    void closeRequested();

private:
    AnswerMap m_answers;
    TileTexts m_texts;
    QList<int> m_joined;
    int m_lifted = -1;
};

}  // namespace kalvo
