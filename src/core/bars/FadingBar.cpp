#include "core/bars/FadingBar.h"

#include "platform/Trace.h"

namespace kalvo {

void FadingBar::fade(bool showing) {
    if (showing == m_isShowed || m_fade.isRunning())
        return;
    m_isShowed = showing;
    m_fade.startOnce(fadeMs(), [this] { emit fadeChanged(); });
    emit fadeChanged();
}

void ActivityController::traceClick(const QString& handlerName) const {
    trace(handlerName);
}

void PlayController::play() {
    m_playing = true;
    emit playingChanged();
    emit playRequested();
}

void PlayController::pause() {
    m_playing = false;
    emit playingChanged();
    emit pauseRequested();
}

}  // namespace kalvo
