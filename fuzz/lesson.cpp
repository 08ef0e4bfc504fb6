// Reads any bytes as a lesson file and makes its scene ranges, effects, panels and texts.

#include <QImage>
#include <QPainter>

#include "activities/puzzle/LetterBoard.h"
#include "player/effects/SceneEffects.h"
#include "player/lesson/Keyword.h"
#include "player/lesson/LessonPlan.h"
#include "player/lesson/LessonTimes.h"
#include "player/lesson/MiniExplanations.h"
#include "player/lesson/OfferedActivities.h"
#include "player/lesson/ScoXmlManager.h"
#include "player/quiz/KeywordPairs.h"
#include "player/scenes/panel/PanelClass.h"
#include "player/workbook/WorkbookPage.h"
#include "support/Target.h"

using namespace kalvo;

namespace {

// Enough to show a fault, and few enough to keep a run short.
constexpr int scenesShown = 12;

void walkFrames(const LessonPlan& plan, int totalFrames) {
    const SceneFrames frames(plan, totalFrames);
    const int count = int(plan.sceneList.size());
    for (int scene = 0; scene < std::min(count, scenesShown); ++scene) {
        for (const double percent : {0, 50, 100}) {
            const int frame = std::clamp(frames.frameAtPercent(scene, percent), 1, totalFrames);
            const int next = frames.sceneFor(frame, scene);
            fuzzing::require(scene <= next && next <= count, "a lesson only moves on, up to its end");
            const int bar = frames.percentAt(scene, frame);
            fuzzing::require(0 <= bar && bar <= 100, "the time bar stays in its range");
        }
    }
}

void show(const KeptScene& scene) {
    const double end = scene.end.value_or(90);
    QObject owner;
    const SceneEffects effects(actionTimingsOf(scene.element, scene.begin, end), nullptr, &owner);
    for (const double time : {scene.begin, (scene.begin + end) / 2, end})
        effects.seek(frameAt(time));

    if (const xml::Node panel = xml::child(scene.element, "panel")) {
        QImage image(80, 60, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        painter.scale(0.1, 0.1);
        PanelClass({800, 600}, panel).paint(painter);
    }
}

void makeQuizzes(const QString& level) {
    Random random(1);
    const Keywords keywords = quizzedAt(level, dictionaryOf(ScoXmlManager::learningactivityNode()));
    TileTexts::of(keywords).shuffle(random, AnswerMap(keywords));
    for (const Keyword& entry : keywords)
        LetterBoard::of(entry.keyword, random);
}

}  // namespace

void fuzzing::feed(const QByteArray& bytes) {
    if (!ScoXmlManager::hold(bytes))
        return;
    const QString level = QChar("ABC"[bytes.size() % 3]);
    const LessonPlan plan = LessonPlan::at(level, ScoXmlManager::sceneNode());
    for (const int totalFrames : {1, 1080, 65'535})
        walkFrames(plan, totalFrames);

    QList<WorkbookScene> scenes;
    for (const KeptScene& scene : plan.sceneList) {
        if (scenes.size() < scenesShown)
            show(scene);
        scenes.append({scene.element});
    }
    WorkbookPage::of("lesson", level, scenes);
    hiddenButtonsFor("d1", {});
    makeQuizzes(level);
}
