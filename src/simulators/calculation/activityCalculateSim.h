#pragma once

#include "activities/host/Activity.h"
#include "core/AVM1Loader.h"
#include "simulators/calculation/CurveGraph.h"

namespace kalvo {

// The calculation simulator of the current lesson unit: a question about a circuit on one tab, and
// on the other a slider that works the unit's formula and draws its curve.
class activityCalculateSim : public kalvo::Activity {
    Q_OBJECT
    QML_NAMED_ELEMENT(CalculationSimulator)
    QML_UNCREATABLE("Made by the activity host")
    Q_PROPERTY(TabWindow tabWindow MEMBER m_tabWindow NOTIFY changed)
    Q_PROPERTY(kalvo::Movie* movie READ shownMovie NOTIFY changed)
    Q_PROPERTY(QSizeF movieSize READ movieSize NOTIFY changed)
    Q_PROPERTY(bool loading MEMBER m_loading NOTIFY changed)
    Q_PROPERTY(bool ready READ isReady NOTIFY changed)
    Q_PROPERTY(Verdict verdict MEMBER m_verdict NOTIFY changed)
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed)
    Q_PROPERTY(bool sliderShown MEMBER m_holdsSimulation NOTIFY changed)
    Q_PROPERTY(QRectF sliderRect MEMBER m_sliderRect NOTIFY changed)
    Q_PROPERTY(int sliderMinimum READ sliderMinimum CONSTANT)
    Q_PROPERTY(int sliderMaximum READ sliderMaximum CONSTANT)
    Q_PROPERTY(int sliderStep READ sliderStep CONSTANT)
    Q_PROPERTY(kalvo::CurveGraph* graph READ graph CONSTANT)
    Q_PROPERTY(bool graphShown MEMBER m_graphShown NOTIFY changed)
public:
    enum TabWindow { Problem, Explanation, Simulator };
    Q_ENUM(TabWindow)
    enum Verdict { Unjudged, NothingChosen, Right, Wrong };
    Q_ENUM(Verdict)

    activityCalculateSim() : Activity("Simulators/calculation/CalculationSkin.qml") {}

    void creationComplete() override;

    // Each press on a tab loads its movie afresh; the later of two presses wins.
    Q_INVOKABLE void openQuestionTab();
    Q_INVOKABLE void openSimulationTab();
    Q_INVOKABLE void answer();
    Q_INVOKABLE void showExplanation();
    Q_INVOKABLE void showQuestion();
    // At every drag and release of the thumb.
    Q_INVOKABLE void calculate(double sliderValue);

    Movie* shownMovie() const;
    QSizeF movieSize() const;
    // Until the first question is there, only the close button responds.
    bool isReady() const { return m_movie != nullptr; }
    QString statusText() const;
    int sliderMinimum() const { return m_unit.sliderMinimum; }
    int sliderMaximum() const { return m_unit.sliderMaximum; }
    int sliderStep() const { return m_unit.sliderStep; }
    CurveGraph* graph() { return &m_graph; }

private:
    void load(bool simulation);
    void onArrival();
    void placeSlider();
    Clip* option(int number) const;
    void choose(int number);

    QString m_scoNum;
    QString m_scoFullPath;
    CalculationUnit m_unit;
    AVM1Loader m_loader{this};
    bool m_loading = false;
    bool m_awaitsSimulation = false;

    // The question movie or the simulation movie, whichever arrived last.
    std::unique_ptr<Movie> m_movie;
    bool m_holdsSimulation = false;
    TabWindow m_tabWindow = Problem;
    int m_ansNum = 0;
    Verdict m_verdict = Unjudged;

    // In the movie's pixels. It stays here if the movie has no place for it.
    QRectF m_sliderRect{20, 20, 240, 44};
    CurveGraph m_graph{this};
    bool m_graphShown = false;
};

}  // namespace kalvo
