#pragma once

#include <QVariantList>

#include "activities/host/Activity.h"
#include "activities/keywordcheck/KeywordCheck.h"
#include "core/AVM1Loader.h"

namespace kalvo {

// The keyword check that ends a lesson: all questions are answered, then marked at once.
// Questions count from 0.
class activitykeywordQuiz : public kalvo::Activity {
    Q_OBJECT
    QML_NAMED_ELEMENT(KeywordCheckQuiz)
    QML_UNCREATABLE("Made by the activity host")
    // For each question its `text`, its `keyword`, and whether it `hasImage`.
    Q_PROPERTY(QVariantList questions READ questions CONSTANT)
    Q_PROPERTY(QStringList choiceLabels READ choiceLabels CONSTANT)
    Q_PROPERTY(QStringList answerList READ answerList NOTIFY changed)
    Q_PROPERTY(QList<int> choices READ choices NOTIFY changed)
    Q_PROPERTY(QList<bool> marks READ marks NOTIFY changed)
    Q_PROPERTY(int correctCount READ correctCount NOTIFY changed)
    Q_PROPERTY(bool showsResult MEMBER m_showsResult NOTIFY changed)
    // The question shown enlarged, or -1.
    Q_PROPERTY(int enlarged MEMBER m_enlarged NOTIFY changed)
    // The picture in the image window; null while that is closed.
    Q_PROPERTY(kalvo::Movie* image READ image NOTIFY changed)
public:
    activitykeywordQuiz();

    void creationComplete() override;
    // Ends the lesson and leads to the portal.
    void close() override;

    QVariantList questions() const;
    QStringList choiceLabels() const;
    QStringList answerList() const { return m_check.answerList(); }
    QList<int> choices() const { return m_check.choices; }
    QList<bool> marks() const { return m_check.marks(); }
    int correctCount() const { return int(marks().count(true)); }
    Movie* image() const { return m_image.get(); }

    // The set-up, which is also the reset.
    Q_INVOKABLE void initView();
    Q_INVOKABLE void choose(int question, int number);
    Q_INVOKABLE void enlarge(int question);
    Q_INVOKABLE void openImage(int question);
    // Closes the enlarged question and the image window.
    Q_INVOKABLE void closeWindows();
    Q_INVOKABLE void anscheck_btn_clickHandler();
    Q_INVOKABLE void back();
    // On to the drag-and-drop quiz.
    Q_INVOKABLE void goOn();

private:
    Keywords m_keywords;
    KeywordCheck m_check;
    bool m_showsResult = false;
    int m_enlarged = -1;
    AVM1Loader m_imageLoader{this};
    std::unique_ptr<Movie> m_image;
};

}  // namespace kalvo
