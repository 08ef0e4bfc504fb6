#pragma once

#include <QVariantList>

#include "activities/host/MovieSlot.h"
#include "activities/trainer/QtpItemFile.h"
#include "movie/ArtworkTimeline.h"

namespace kalvo {

// The trainer's question screen: the items in play, one at a time, each under five tabs.
class QtpQuestions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Belongs to the trainer")
    Q_PROPERTY(QString number READ number NOTIFY itemChanged)
    Q_PROPERTY(int currentItemNum MEMBER m_currentItemNum NOTIFY itemChanged)
    Q_PROPERTY(int itemCount READ itemCount NOTIFY itemChanged)
    Q_PROPERTY(int tab MEMBER m_tab NOTIFY changed)

    Q_PROPERTY(kalvo::MovieSlot* question READ question CONSTANT)
    Q_PROPERTY(int ansNum READ ansNum NOTIFY itemChanged)
    // Answers count from 1; 0 is none. The correct one is revealed by marking, until the next choice.
    Q_PROPERTY(int chosen MEMBER m_chosen NOTIFY changed)
    Q_PROPERTY(int revealed MEMBER m_revealed NOTIFY changed)
    Q_PROPERTY(int verdict MEMBER m_verdict NOTIFY changed)

    Q_PROPERTY(QString theme READ theme NOTIFY itemChanged)
    Q_PROPERTY(QVariantList articles READ articles NOTIFY itemChanged)
    // The row of the theme table that is lit at this moment, from 1; 0 for none.
    Q_PROPERTY(int litArticle READ litArticle NOTIFY litArticleChanged)

    Q_PROPERTY(kalvo::MovieSlot* principle READ principle CONSTANT)
    Q_PROPERTY(bool hasPrinciple READ hasPrinciple NOTIFY itemChanged)
    Q_PROPERTY(QStringList keywords READ keywords NOTIFY itemChanged)

    Q_PROPERTY(kalvo::MovieSlot* process READ process CONSTANT)
    Q_PROPERTY(bool hasProcess READ hasProcess NOTIFY itemChanged)
    Q_PROPERTY(bool hasMiddleStep READ hasMiddleStep NOTIFY itemChanged)
    // The solution step that can be uncovered now: 1, 2 or 3, and 4 once all are.
    Q_PROPERTY(int nextStep MEMBER m_nextStep NOTIFY changed)
public:
    enum Tab { QuestionTab = 1, ThemeTab, PrincipleTab, KeywordTab, ProcessTab };
    Q_ENUM(Tab)
    enum Verdict { Unmarked, Correct, Wrong };
    Q_ENUM(Verdict)

    // `folder` is the address that the items' movie paths are appended to.
    QtpQuestions(QString folder, QObject* parent);

    // The file must hold an item. A lesson's items show their own numbers, others their positions.
    void start(QtpItemFile file, bool showsOwnNumbers);
    void dropMovies();

    // One item back (-1) or forward (1).
    Q_INVOKABLE void move(int step);
    Q_INVOKABLE void openTab(int tab);
    Q_INVOKABLE void choose(int answer);
    Q_INVOKABLE void mark();
    Q_INVOKABLE void openKeyword(int index);
    Q_INVOKABLE void uncoverStep(int step);

    QString number() const { return m_showsOwnNumbers ? m_item.no : QString::number(m_currentItemNum + 1); }
    int itemCount() const { return int(m_file.items.size()); }
    int ansNum() const { return m_item.ansNum; }
    QString theme() const { return m_file.theme; }
    QVariantList articles() const;
    int litArticle() const;
    bool hasPrinciple() const { return !m_item.principleFile.isEmpty(); }
    QStringList keywords() const;
    bool hasProcess() const { return !m_item.processFile.isEmpty(); }
    bool hasMiddleStep() const { return m_item.hasMiddleStep; }
    MovieSlot* question() { return &m_question; }
    MovieSlot* principle() { return &m_principle; }
    MovieSlot* process() { return &m_process; }

signals:
    void changed();
    void itemChanged();
    void litArticleChanged();
    void keywordChosen(const kalvo::miniexpObj& keyword);

private:
    void onQtpShowItem(int index);
    void initScreenReset();
    void loadMovie(MovieSlot& slot, const char* operation, const QString& file,
                   std::function<void()> onArrived);
    void hideUncoveredSteps();

    QString m_folder;
    QtpItemFile m_file;
    bool m_showsOwnNumbers = false;
    int m_currentItemNum = 0;
    QtpItem m_item;

    int m_tab = QuestionTab;
    int m_chosen = 0;
    int m_revealed = 0;
    int m_verdict = Unmarked;
    int m_nextStep = 1;
    ArtworkTimeline m_highlight{35};
    MovieSlot m_question{this};
    MovieSlot m_process{this};
    MovieSlot m_principle{this};
};

}  // namespace kalvo
