#include "activities/trainer/QtpQuestions.h"

#include "core/Debug.h"

namespace kalvo {
namespace {

// The highlight rests dark on its first frame. Played, it blinks three times and ends lit.
constexpr std::pair<int, int> darkFrames[] = {{1, 1}, {18, 20}, {25, 27}, {32, 34}};

}  // namespace

QtpQuestions::QtpQuestions(QString folder, QObject* parent) : QObject(parent), m_folder(std::move(folder)) {
    m_highlight.stopAt(m_highlight.totalFrames());
    connect(&m_highlight, &Timeline::currentFrameChanged, this, &QtpQuestions::litArticleChanged);
}

void QtpQuestions::start(QtpItemFile file, bool showsOwnNumbers) {
    m_file = std::move(file);
    m_showsOwnNumbers = showsOwnNumbers;
    onQtpShowItem(0);
}

void QtpQuestions::dropMovies() {
    for (MovieSlot* slot : {&m_question, &m_process, &m_principle})
        slot->clear();
}

void QtpQuestions::move(int step) {
    const int index = m_currentItemNum + step;
    if (index >= 0 && index < itemCount())
        onQtpShowItem(index);
}

void QtpQuestions::onQtpShowItem(int index) {
    m_currentItemNum = index;
    m_item = m_file.items[index];
    dropMovies();
    loadMovie(m_question, "initQtpSwf", m_item.questionFile, [this] {
        loadMovie(m_process, "initProcessSwf", m_item.processFile, [this] {
            hideUncoveredSteps();
            loadMovie(m_principle, "initPrincipleSwf", m_item.principleFile, [] {});
        });
    });
    initScreenReset();
}

void QtpQuestions::initScreenReset() {
    m_chosen = m_revealed = 0;
    m_verdict = Unmarked;
    m_nextStep = 1;
    emit itemChanged();
    openTab(QuestionTab);
}

// A movie that the item does not have holds none of the later ones up.
void QtpQuestions::loadMovie(MovieSlot& slot, const char* operation, const QString& file,
                             std::function<void()> onArrived) {
    if (file.isEmpty())
        return onArrived();
    const QString address = MovieSlot::uncached(m_folder + file);
    doDebug("qtp", operation, "sceneSwfPath:", address);
    slot.load(address, std::move(onArrived));
}

void QtpQuestions::openTab(int tab) {
    m_tab = tab;
    if (tab == ThemeTab)
        m_highlight.gotoAndPlay(2);
    else
        m_highlight.gotoAndStop(1);
    emit changed();
}

void QtpQuestions::choose(int answer) {
    m_chosen = answer;
    m_revealed = 0;
    emit changed();
}

void QtpQuestions::mark() {
    m_revealed = m_item.ansCorrectNum;
    m_verdict = m_chosen != 0 && m_chosen == m_revealed ? Correct : Wrong;
    emit changed();
}

void QtpQuestions::openKeyword(int index) {
    if (index >= 0 && index < m_item.keywords.size())
        emit keywordChosen(m_item.keywords[index]);
}

void QtpQuestions::uncoverStep(int step) {
    if (step != m_nextStep)
        return;
    m_nextStep += step == 1 && !hasMiddleStep() ? 2 : 1;
    hideUncoveredSteps();
    emit changed();
}

// Also run when the movie arrives, since the learner may have been quicker.
void QtpQuestions::hideUncoveredSteps() {
    Movie* processMc = m_process.movie();
    for (int step = 1; processMc && step < m_nextStep; ++step) {
        Clip* cover = processMc->child("step" + QString::number(step));
        if (cover && (step != 2 || hasMiddleStep()))
            cover->setVisible(false);
    }
}

QVariantList QtpQuestions::articles() const {
    QVariantList rows;
    for (const QtpItemFile::Article& article : m_file.articles)
        rows << QVariantMap{{"label", article.label}, {"point", article.point}};
    return rows;
}

int QtpQuestions::litArticle() const {
    const int frame = m_highlight.currentFrame();
    const auto holdsFrame = [frame](auto span) { return span.first <= frame && frame <= span.second; };
    return std::ranges::any_of(darkFrames, holdsFrame) ? 0 : m_item.article;
}

QStringList QtpQuestions::keywords() const {
    QStringList words;
    for (const miniexpObj& keyword : m_item.keywords)
        words << keyword.name;
    return words;
}

}  // namespace kalvo
