#include "activities/puzzle/activityPuzzle.h"

#include "core/AppRoot.h"
#include "player/lesson/ScoXmlManager.h"

namespace kalvo {
namespace {

// Columns of the letter grids in a tall window and in a wide one.
constexpr int setKeyLen_large_h = 6;
constexpr int setKeyLen_large_w = 10;
constexpr int resizeDelayMs = 200;

}  // namespace

activityPuzzle::activityPuzzle() : Activity("Activities/puzzle/PuzzleSkin.qml") {}

void activityPuzzle::creationComplete() {
    connect(&root(), &AppRoot::appSizeChanged, this, &activityPuzzle::onResize);
    setData(keywordsOf(ScoXmlManager::kwstringNode()));
}

void activityPuzzle::setData(const Keywords& entries) {
    m_wordXml = entries;
    const Keyword entry = shuffledForwards(m_wordXml, Random::instance()).value(0);
    m_board = LetterBoard::of(entry.keyword, Random::instance());
    m_description = entry.descriptionText();
    setSplitView();
}

void activityPuzzle::onResize() {
    m_resizeTimers.emplace_back().startOnce(resizeDelayMs, [this] {
        m_resizeTimers.pop_front();
        setSplitView();
    });
}

void activityPuzzle::setSplitView() {
    const double width = root().width();
    const double height = root().height();
    m_columns = width < height ? setKeyLen_large_h : setKeyLen_large_w;
    m_descriptionSize = {width - 40, (height - 150) * 0.5};
    emit changed();
}

void activityPuzzle::dragDropHandler(int tile, int slot) {
    m_board.drop(tile, slot);
    emit changed();
}

void activityPuzzle::btn_restart_clickHandler() {
    m_board.restart();
    emit changed();
}

void activityPuzzle::btn_correct_clickHandler() {
    m_board.showAnswer();
    emit changed();
}

}  // namespace kalvo
