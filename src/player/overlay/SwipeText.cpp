#include "player/overlay/SwipeText.h"

#include <algorithm>

namespace kalvo {
namespace {

constexpr double DRAG_LENGTH = 1;
constexpr int linesPerStep = 3;

}  // namespace

void SwipeText::setText(const QString& richText, int lineHeight) {
    if (richText == m_richText && lineHeight == m_lineHeight)
        return;
    m_richText = richText;
    m_lineHeight = lineHeight;
    m_scrollV = 0;
    emit textChanged();
    emit scrolled();
}

void SwipeText::press(double y) {
    m_pressY = y;
    m_offsetY = 0;
}

void SwipeText::move(double y) {
    const double before = std::exchange(m_offsetY, y - m_pressY);
    if (m_offsetY != before && std::abs(m_offsetY) == 1)
        scroll(-int(m_offsetY));
}

void SwipeText::release() {
    if (std::abs(m_offsetY) > DRAG_LENGTH)
        scroll(m_offsetY < 0 ? 1 : -1);
    m_offsetY = 0;
}

void SwipeText::scroll(int direction) {
    m_scrollV = std::max(scrollV() + linesPerStep * std::clamp(direction, -1, 1), 0);
    m_scrollV = scrollV();
    emit scrolled();
}

}  // namespace kalvo
