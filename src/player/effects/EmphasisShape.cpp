#include "player/effects/EmphasisShape.h"

#include <QFontMetricsF>

#include "player/scenes/SceneFont.h"

namespace kalvo {
namespace {

constexpr double popupWidth = 550;
constexpr double popupPadding = 20;

QFontMetricsF popupMetrics() {
    QFont font = sceneFont(21);
    font.setBold(true);
    return QFontMetricsF(font);
}

int popupLines(const QString& text) {
    const double lines = popupMetrics().horizontalAdvance(text) / (popupWidth - 2 * popupPadding);
    return lines < 1 ? 1 : lines <= 2 ? 2 : 3;
}

QSizeF popupSize(const QString& text) {
    const int lines = popupLines(text);
    // Measured as lines without leading, though the text is set with some.
    const double height = lines * popupMetrics().height() + 2 * popupPadding;
    return {popupWidth, lines == 3 ? std::min(height, 100.0) : height};
}

}  // namespace

EmphasisShape::EmphasisShape(const QColor& color, const QRectF& rect, QObject* parent)
    : QObject(parent), m_rect(rect), m_color(color) {}

EmphasisShape::EmphasisShape(const QString& text, QPointF position, QObject* parent)
    : QObject(parent),
      m_rect(position, popupSize(text)),
      m_isPopup(true),
      m_text(text),
      m_textY(popupLines(text) == 1 ? popupPadding : popupPadding / 2) {}

void EmphasisShape::moveTo(int frame, double duration, const QRectF& rect) {
    m_x.add(frame, duration, rect.x());
    m_y.add(frame, duration, rect.y());
    m_width.add(frame, duration, rect.width());
    m_height.add(frame, duration, rect.height());
}

void EmphasisShape::seek(int frame) {
    const QRectF rect(m_x.at(frame), m_y.at(frame), m_width.at(frame), m_height.at(frame));
    if (std::exchange(m_rect, rect) != rect)
        emit moved();
    const double alpha = m_alphaTrack.at(frame);
    if (std::exchange(m_alpha, alpha) != alpha)
        emit faded();
}

}  // namespace kalvo
