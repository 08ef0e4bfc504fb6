#include "activities/timedquiz/TimedQuizResult.h"

namespace kalvo {
namespace {

constexpr int tornadoEndFrame = 59;
constexpr int plainEndFrame = 89;
constexpr int succeedEndFrame = 115;

}  // namespace

TimedQuizResult::TimedQuizResult() {
    m_mcResult.setAction(tornadoEndFrame, [this] { m_tornado.gotoAndStop(1); });
    m_mcResult.setAction(plainEndFrame, [this] { finish(); });
    m_mcResult.setAction(succeedEndFrame, [this] { finish(); });
    m_tornado.setAction(32, [this] { m_tornado.gotoAndPlay("worse"); });
    m_tornado.setAction(47, [this] { m_tornado.gotoAndPlay("worst"); });
}

void TimedQuizResult::show(int correct, const QString& comment, int level) {
    m_correct = correct;
    m_comment = comment;
    emit changed();

    if (level == 0)
        m_mcResult.gotoAndStop(plainEndFrame);
    else if (level <= 2)
        m_mcResult.gotoAndPlay("succeed");
    else
        m_mcResult.play();
    if (level == 3 || level == 4)
        m_tornado.gotoAndPlay(level == 3 ? "worse" : "worst");
}

void TimedQuizResult::finish() {
    m_mcResult.stop();
    m_finished = true;
    emit changed();
}

}  // namespace kalvo
