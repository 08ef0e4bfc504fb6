#include "core/bars/TimeController.h"

namespace kalvo {

void TimeController::setVisible(bool visible) {
    m_visible = visible;
    emit changed();
}

void TimeController::setCovered(bool covered) {
    m_covered = covered;
    emit changed();
}

void TimeController::setValue(double percent) {
    if (std::exchange(m_value, percent) != percent)
        emit valueChanged();
}

void TimeController::pressThumb() {
    emit onThumbPress();
    emit showControls();
}

void TimeController::dragThumb(double percent) {
    setValue(percent);
    emit onThumbDrag();
    emit showControls();
}

void TimeController::releaseThumb() {
    if (m_value > 100)
        setValue(0);
    emit onThumbRelease();
}

}  // namespace kalvo
