#include "player/scenes/panel/PanelItemClass.h"

#include <QPainter>
#include <QTextLayout>

#include "player/scenes/SceneFont.h"

namespace kalvo {
namespace {

using Kind = PanelItemClass::Kind;

// A label keeps this far from its edges, and a box this far from its label's sides.
constexpr int gutter = 2;
constexpr int pillMargin = 45;

QFont fontOf(const PanelItemClass& item) {
    return sceneFont(item.kind == Kind::Title ? 33 : item.kind == Kind::Explanation ? 23 : 30);
}

int boxPadding(const PanelItemClass& item) {
    return item.kind == Kind::Explanation ? 0 : gutter;
}

class Label {
public:
    Label(const PanelItemClass& item, double width)
        : m_layout(QString(item.text).replace('\n', QChar::LineSeparator), fontOf(item)) {
        QTextOption option(item.isCentred ? Qt::AlignHCenter : Qt::AlignLeft);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        option.setUseDesignMetrics(true);
        m_layout.setTextOption(option);

        const int inset = gutter + (item.isPill ? pillMargin : 0);
        m_layout.beginLayout();
        for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine()) {
            line.setLineWidth(width - 2 * inset);
            line.setPosition(QPointF(inset, m_size.height() - gutter));
            m_size.setWidth(std::max(m_size.width(), line.naturalTextWidth() + 2 * inset));
            m_size.rheight() += line.height() + (item.isPill ? 0 : 1);
        }
        m_layout.endLayout();
    }

    QSizeF size() const { return m_size; }
    void draw(QPainter& painter, QPointF corner) const { m_layout.draw(&painter, corner); }

private:
    QTextLayout m_layout;
    QSizeF m_size{0, 2 * gutter};
};

void drawBlackArrow(QPainter& painter) {
    painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(5, 5, 5, 20);
    painter.drawPolyline(QPolygon({{0, 15}, {5, 20}, {10, 15}}));
}

void drawGreenArrow(QPainter& painter) {
    const QColor green(0x339900);
    painter.setPen(QPen(green, 0));
    painter.setBrush(green);
    painter.drawPolygon(QPolygon({{2, 0}, {2, 6}, {0, 6}, {3, 12}, {6, 6}, {4, 6}, {4, 0}}));
}

}  // namespace

PanelItemClass PanelItemClass::arrow(Kind kind) {
    return {.kind = kind, .rect = kind == Kind::BlackArrow ? QRect(0, 0, 20, 10) : QRect(0, 0, 12, 6)};
}

double PanelItemClass::naturalWidth() const {
    constexpr double endless = 1e6;
    return Label(*this, endless).size().width();
}

void PanelItemClass::wrapAt(int labelWidth) {
    rect.setSize({labelWidth + 2 * boxPadding(*this), int(Label(*this, labelWidth).size().height())});
}

void PanelItemClass::paint(QPainter& painter) const {
    painter.save();
    painter.translate(rect.topLeft());
    const QRectF box({}, rect.size());
    if (kind == Kind::Title)
        drawMyRoundRect(painter, box, {isPill ? box.height() : 20, 0x666666, 0x333333, 0x999999, 2});
    else if (kind == Kind::Keyword || kind == Kind::Word)
        drawMyRoundRect(painter, box, {3, 0x1C5B40, 0x1C5B40, 0xFFFFFF, 1});
    else if (kind == Kind::BlackArrow)
        drawBlackArrow(painter);
    else if (kind == Kind::GreenArrow)
        drawGreenArrow(painter);

    painter.setPen(kind == Kind::Explanation ? Qt::black : Qt::white);
    Label(*this, box.width() - 2 * boxPadding(*this)).draw(painter, QPointF(boxPadding(*this), 0));
    painter.restore();
}

void drawMyRoundRect(QPainter& painter, const QRectF& rect, const RoundRectLook& look) {
    QLinearGradient fill(0, 0, 0, 50);
    fill.setStops({{0, QColor(look.topColor)}, {1, QColor(look.bottomColor)}});
    painter.setBrush(fill);
    painter.setPen(QPen(QColor(look.lineColor), look.lineWidth));
    painter.drawRoundedRect(rect, look.cornerSize / 2, look.cornerSize / 2);
}

}  // namespace kalvo
