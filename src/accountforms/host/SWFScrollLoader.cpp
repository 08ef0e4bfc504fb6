#include "accountforms/host/SWFScrollLoader.h"

#include "stage/RootInput.h"

namespace kalvo {

SWFScrollLoader::SWFScrollLoader(RootInput& input) : m_input(input) {
    connect(&input, &RootInput::zoomGesture, this, &SWFScrollLoader::zoomStep);
}

void SWFScrollLoader::addSwfonBox(ScreenPtr<SubApplication> content) {
    m_content = std::move(content);
    m_fitScale = m_size.width() / m_content->designSize().width();
    connect(m_content.get(), &SubApplication::pageTurned, this, &SWFScrollLoader::scrollToTop);
    emit contentChanged();
    emit scaleChanged();
    scrollToTop();
}

void SWFScrollLoader::scrollToTop() {
    emit scrollRequested({});
}

void SWFScrollLoader::zoomStep(double factor) {
    if (!m_attached)
        return;
    // Also a step that changes nothing takes the fingers from what lies under them, or a pinch on a
    // button would tap it.
    m_input.claimPointer();
    const double zoom = std::abs(m_zoom * factor);
    if (zoom < 1 || zoom > 3)
        return;
    const QPointF box = -m_scroll;
    const QPointF pivot = box + QPointF(m_size.width(), m_size.height()) * m_zoom * m_zoom / 2;
    const QPointF scroll = zoom <= 1.1 ? QPointF() : -(pivot + (box - pivot) * std::abs(factor));
    m_zoom = zoom;
    emit scaleChanged();
    emit scrollRequested(scroll);
}

}  // namespace kalvo
