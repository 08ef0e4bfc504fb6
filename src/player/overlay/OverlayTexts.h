#pragma once

#include <QPointF>

#include "player/lesson/Keyword.h"
#include "player/overlay/SwipeText.h"

namespace kalvo {

// What the overlay gives the learner to read: the scene's narration, the lesson's keywords, and
// the description of one of them.
class OverlayTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(kalvo::SwipeText* narrationText READ narrationText CONSTANT)
    Q_PROPERTY(kalvo::SwipeText* descriptionText READ descriptionText CONSTANT)
    Q_PROPERTY(QStringList keywords READ keywordNames NOTIFY keywordsChanged)
    // The index of the keyword whose description is open, or -1.
    Q_PROPERTY(int described MEMBER m_described NOTIFY changed)
    // Small, medium or large, from 0; -1 until the learner has chosen. It lasts for the app's run.
    Q_PROPERTY(int fontSizeChoice MEMBER m_fontSizeChoice NOTIFY changed)
public:
    SwipeText* narrationText() { return &m_narrationText; }
    SwipeText* descriptionText() { return &m_descriptionText; }
    QStringList keywordNames() const;
    bool isDescribing() const { return m_described >= 0; }

    // Pixels per unit of text size.
    void setScale(double scale);
    void showSceneTextFunc(Spans narration);
    void setKeywordList(const Keywords& keywords);

    Q_INVOKABLE void chooseFontSize(int choice);
    // Opens the description, unless the finger has moved: then the learner was scrolling.
    Q_INVOKABLE void la_mc_key_mc_clickHandler(int index, QPointF pressedAt, QPointF releasedAt);
    Q_INVOKABLE void descwindow_mc_btn_close_clickHandler();

signals:
    void changed();
    void keywordsChanged();
    void descriptionOpened();
    void descriptionClosed();

private:
    void write();

    SwipeText m_narrationText;
    SwipeText m_descriptionText;
    Spans m_narration;
    Keywords m_sceneKeywordList;
    int m_described = -1;
    int m_fontSizeChoice = -1;
    double m_scale = 1;
};

}  // namespace kalvo
