#pragma once

#include <optional>

#include "activities/host/Activity.h"
#include "activities/host/FrameStepper.h"
#include "activities/trainer/QtpLists.h"
#include "activities/trainer/QtpQuestions.h"
#include "core/tree/MyObjFlattenedList.h"

namespace kalvo {

// The trainer of confirmation questions. The learner picks a set from the subject tree, or comes
// from a lesson straight to its questions. Nothing is recorded.
class activityQtp : public kalvo::Activity {
    Q_OBJECT
    QML_NAMED_ELEMENT(Trainer)
    QML_UNCREATABLE("Made by the activity host")
    Q_PROPERTY(int frame READ frame NOTIFY changed)
    Q_PROPERTY(bool startSCOFlag MEMBER m_startSCOFlag CONSTANT)
    Q_PROPERTY(QString headerText MEMBER m_headerText NOTIFY changed)
    Q_PROPERTY(kalvo::MyObjFlattenedList* tree READ tree CONSTANT)
    Q_PROPERTY(bool hasTree MEMBER m_hasTree NOTIFY changed)
    Q_PROPERTY(bool hasSet READ hasSet NOTIFY changed)
    Q_PROPERTY(kalvo::QtpQuestions* questions READ questions CONSTANT)
public:
    // The frames of the three screens.
    enum Frame { Top = 4, Form = 7, Question = 14 };
    Q_ENUM(Frame)

    explicit activityQtp(bool startFromSCO);

    void creationComplete() override { showTop(); }

    Q_INVOKABLE void showTop();
    Q_INVOKABLE void selectRow(int row);
    Q_INVOKABLE void start();

    int frame() const { return m_tempMc.currentFrame(); }
    MyObjFlattenedList* tree() { return &m_list; }
    bool hasSet() const { return !m_mainListSelectedItemHref.isEmpty(); }
    QtpQuestions* questions() { return &m_questions; }

private:
    void frameControl(Frame frame, std::function<void()> setUp = {});
    void setFrame4_top();
    void takeScoTable(const QByteArray& bytes, const QtpSetList& setList);
    // Without item numbers the whole set is played.
    void startSet(const QString& title, const QString& file, std::optional<QStringList> itemNumbers);
    // Fetches a file of the trainer's folder, in place of the one under way.
    void fetch(const QString& path, std::function<void(const QByteArray&)> onArrived);
    void abandonFetch();

    bool m_startSCOFlag;
    QString m_dirRegular;
    ArtworkTimeline m_tempMc{Question};
    FrameStepper m_stepper;
    QPointer<HttpCall> m_call;
    MyObjFlattenedList m_list{this};
    bool m_hasTree = false;
    QString m_headerText;
    QString m_mainListSelectedItemHref;
    QtpQuestions m_questions{m_dirRegular, this};
};

}  // namespace kalvo
