#pragma once

#include <QPointer>

#include "activities/host/Activity.h"
#include "activities/host/FrameStepper.h"
#include "core/tree/MyObjFlattenedList.h"
#include "law/study/BlankPattern.h"
#include "law/study/LawList.h"
#include "movie/ArtworkTimeline.h"

namespace kalvo {

class HttpCall;

// The article study: the learner picks a range of a law's articles and one of three patterns, and
// works through the range. Nothing is scored or stored.
class activityLaw : public kalvo::Activity {
    Q_OBJECT
    QML_NAMED_ELEMENT(LawStudy)
    QML_UNCREATABLE("Made by the activity host")
    Q_PROPERTY(Frame frame READ frame NOTIFY changed)
    Q_PROPERTY(bool loading READ isLoading NOTIFY changed)
    Q_PROPERTY(kalvo::MyObjFlattenedList* menu READ menu CONSTANT)
    Q_PROPERTY(QString header MEMBER m_header NOTIFY changed)
    Q_PROPERTY(QString course MEMBER m_course NOTIFY changed)
    Q_PROPERTY(int startPattern MEMBER m_startPattern NOTIFY changed)
    Q_PROPERTY(QString courseName MEMBER m_courseName NOTIFY changed)
    Q_PROPERTY(QString lawArticleID MEMBER m_lawArticleID NOTIFY changed)
    Q_PROPERTY(QString lawArticleName MEMBER m_lawArticleName NOTIFY changed)
    Q_PROPERTY(bool hasNextArticle READ hasNextArticle NOTIFY changed)
    Q_PROPERTY(kalvo::StudyPattern* pattern READ pattern NOTIFY changed)
public:
    enum Frame { Start = 1, Top = 4, Form = 7, Record = 10, Study1 = 17, Study2 = 23, Study3 = 29 };
    Q_ENUM(Frame)

    activityLaw();
    void creationComplete() override;

    Frame frame() const { return Frame(m_movie.currentFrame()); }
    bool isLoading() const { return m_isLoading; }
    MyObjFlattenedList* menu() { return &m_menu; }
    bool hasNextArticle() const;
    StudyPattern* pattern() const { return m_pattern.get(); }

    // The skin tells how much room the work areas have.
    Q_INVOKABLE void setupQuestionArea(double questionWidth, double answerWidth);

    Q_INVOKABLE void chooseRow(const QString& id);
    Q_INVOKABLE void choosePattern(int pattern);
    Q_INVOKABLE void startChosenPattern();
    Q_INVOKABLE void nextArticle();
    Q_INVOKABLE void showRecord();
    // From a pattern this goes on to the form of the same range.
    Q_INVOKABLE void showTop();

private:
    using SetUp = void (activityLaw::*)();

    void frameControl(Frame frame, SetUp setUp);
    void setFrame1_start();
    void setFrame4_top();
    void setFrame7_form();
    void setFrame10_record();
    void setUpPatternScreen();

    // Replaces the load under way. Failures, also those of `use`, go to the trace output.
    void load(const QString& path, std::function<Status(const QByteArray&)> use);
    void cancelLoad();
    Status buildMenu(const QByteArray& bytes);
    Status openPattern(const QByteArray& bytes, Frame frame);
    void showArticle(int position);

    const QString m_lawFolder;
    ArtworkTimeline m_movie{Study3};
    FrameStepper m_stepper;
    QPointer<HttpCall> m_load;
    bool m_isLoading = false;

    MyObjFlattenedList m_menu;
    QHash<QString, LawRange> m_ranges;
    LawRange m_range;
    int m_startPattern = 1;
    QList<LawArticle> m_contentLaw;
    int m_currentLawIndex = 0;
    // A pattern was entered since the top screen last showed.
    bool m_dispItemBool = false;
    WorkWidths m_workWidths;
    ScreenPtr<StudyPattern> m_pattern;

    QString m_header;
    QString m_course;
    QString m_courseName;
    QString m_lawArticleID;
    QString m_lawArticleName;
};

}  // namespace kalvo
