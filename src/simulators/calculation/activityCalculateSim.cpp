#include "simulators/calculation/activityCalculateSim.h"

#include "core/AppRoot.h"
#include "core/SharedData.h"
#include "movie/TextField.h"
#include "platform/Texts.h"
#include "platform/Trace.h"

namespace kalvo {
namespace {

constexpr int maxOptions = 6;
constexpr int chosenFrame = 10;

}  // namespace

void activityCalculateSim::creationComplete() {
    m_scoNum = SharedData::getScodir().section('/', 3, 3);
    m_scoFullPath = SharedData::contentAddress(SharedData::getScodir());
    m_unit = CalculationUnit::of(m_scoNum);

    connect(&root(), &AppRoot::appSizeChanged, &m_graph, &CurveGraph::clear);
    connect(&m_loader, &AVM1Loader::completed, this, &activityCalculateSim::onArrival);
    connect(&m_loader, &AVM1Loader::failed, this, [this](const QString& reason) {
        trace("The calculation simulator's movie did not arrive:", reason);
        m_loading = false;
        emit changed();
    });
    openQuestionTab();
}

void activityCalculateSim::openQuestionTab() {
    load(false);
}

void activityCalculateSim::openSimulationTab() {
    m_tabWindow = Simulator;
    load(true);
}

void activityCalculateSim::load(bool simulation) {
    m_awaitsSimulation = m_graphShown = simulation;
    m_loading = true;
    m_loader.load(QUrl(m_scoFullPath + m_scoNum + (simulation ? "_sim" : "_que") + "_basic_mobile.swf"));
    emit changed();
}

void activityCalculateSim::onArrival() {
    m_loading = false;
    m_holdsSimulation = m_awaitsSimulation;
    m_movie = m_loader.takeContent();
    m_holdsSimulation ? placeSlider() : showQuestion();
}

void activityCalculateSim::showQuestion() {
    m_tabWindow = Problem;
    m_verdict = Unjudged;
    m_movie->gotoAndStop("mondai");
    for (int number = 1; number <= maxOptions; ++number) {
        if (Clip* clip = option(number)) {
            clip->disconnect(this);
            connect(clip, &Clip::released, this, [this, number] { choose(number); });
        }
    }
    choose(0);
    emit changed();
}

Clip* activityCalculateSim::option(int number) const {
    return m_movie->child(QString("select0%1_mc").arg(number));
}

void activityCalculateSim::choose(int chosen) {
    m_ansNum = chosen;
    for (int number = 1; number <= maxOptions; ++number) {
        Clip* clip = option(number);
        if (clip && number == chosen)
            clip->gotoAndStop(chosenFrame);
        else if (clip)
            clip->gotoAndStop("default");
    }
}

void activityCalculateSim::answer() {
    m_verdict = m_ansNum == 0 ? NothingChosen : m_ansNum == m_unit.correctNum ? Right : Wrong;
    if (Clip* correct = option(m_unit.correctNum); correct && m_verdict != NothingChosen)
        correct->gotoAndStop("over");
    emit changed();
}

void activityCalculateSim::showExplanation() {
    m_tabWindow = Explanation;
    m_verdict = Unjudged;
    m_ansNum = 0;
    m_movie->gotoAndStop("kaisetsu");
    emit changed();
}

void activityCalculateSim::placeSlider() {
    if (const Clip* place = m_movie->child("target_mc_slider"))
        m_sliderRect = {place->mapToMovie() + QPointF(0, place->height()), place->bounds().size()};
    emit changed();
}

void activityCalculateSim::calculate(double sliderValue) {
    if (!m_holdsSimulation || !m_unit.formula)
        return;
    const auto field = [this](const QString& name) { return m_movie->textField("sim_mc." + name); };
    const Calculation calculation = m_unit.formula(
        m_unit, m_unit.snapped(sliderValue),
        [&](const QString& name) { return field(name) ? toDecimalNumber(field(name)->text()) : qQNaN(); });

    if (TextField* formatted = field(calculation.formattedField))
        formatted->setFormat({"IPAPGothic", 13, QColor(Qt::black), {}, {}});
    for (const auto& [name, value] : calculation.outputs) {
        if (TextField* output = field(name))
            output->setText(numberText(value));
    }
    if (const Clip* area = m_movie->child("target_mc_graph"))
        m_graph.draw(calculation, m_unit, area->mapToMovie(), area->bounds().size());
}

// The question is hidden from the press on the simulation tab on.
Movie* activityCalculateSim::shownMovie() const {
    return m_tabWindow == Simulator && !m_holdsSimulation ? nullptr : m_movie.get();
}

QSizeF activityCalculateSim::movieSize() const {
    return m_movie && !m_movie->stageSize().isEmpty() ? m_movie->stageSize() : QSizeF(800, 600);
}

QString activityCalculateSim::statusText() const {
    return std::array{"", "選択してください", "正解です", "不正解です"}[m_verdict];
}

}  // namespace kalvo
