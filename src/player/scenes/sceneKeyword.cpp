#include "player/scenes/sceneKeyword.h"

#include <QPainter>

#include "player/scenes/SceneFont.h"

namespace kalvo {
namespace {

constexpr double kwObjectWidth = 263;
constexpr double kwObjectHeight = 40;
constexpr int kwMaxRow = 6;
constexpr double areaHeight = 350;
constexpr double titleHeight = 24;

void paintSkinKeywordBox(QPainter& painter, const QRectF& box, const QString& label) {
    constexpr double radius = 8;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(15, 39, 71, 26));
    painter.drawRoundedRect(box.translated(0, 2), radius, radius);
    painter.setPen(QColor(0xB4C6DF));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(box, radius, radius);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xF5A524));
    painter.drawEllipse(QPointF(box.left() + 16, box.center().y()), 4, 4);

    // A long keyword is set smaller, to stay on its one line.
    constexpr int fullSize = 19;
    const QRectF room = box.adjusted(28, 0, -12, 0);
    const double width = QFontMetricsF(sceneFont(fullSize)).horizontalAdvance(label);
    painter.setFont(
        sceneFont(width <= room.width() ? fullSize : std::max(int(fullSize * room.width() / width), 8)));
    painter.setPen(QColor(0x0F2F59));
    painter.drawText(room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, label);
}

}  // namespace

sceneKeyword::sceneKeyword(const QString& skinSwfPath, QString title, Keywords keywords)
    : SceneObject(movieSize), m_title(std::move(title)), m_keywords(std::move(keywords)) {
    loadMovie(skinSwfPath, [this](Movie&) { m_hasSkin = true; });
}

QRectF sceneKeyword::boxOf(int index, int count) {
    const bool isOneColumn = count <= kwMaxRow;
    const double pitch = areaHeight / (isOneColumn ? count : (count + 1) / 2);
    const double inset = (pitch - kwObjectHeight) / 2;
    const QPointF corner = isOneColumn ? QPointF(160, 50 + inset + pitch * index)
                                       : QPointF(280 * (index % 2) + 20, inset + pitch * (index / 2 + 1));
    return {corner, QSizeF(kwObjectWidth, kwObjectHeight)};
}

void sceneKeyword::paint(QPainter& painter) const {
    painter.setFont(sceneFont(16));
    painter.setPen(Qt::black);
    painter.drawText(QRectF(0, 0, movieSize.width(), titleHeight), Qt::AlignCenter, m_title);
    const int count = int(m_keywords.size());
    for (int index = 0; index < count; ++index)
        paintSkinKeywordBox(painter, boxOf(index, count), m_keywords[index].keyword);
}

}  // namespace kalvo
