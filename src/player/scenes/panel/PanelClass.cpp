#include "player/scenes/panel/PanelClass.h"

#include <QMap>
#include <cmath>

namespace kalvo {
namespace {

using Kind = PanelItemClass::Kind;

constexpr int panel_x = 10;
constexpr int widestSpacing = 33;
// Several times what a panel has room for. The rest would only take time to lay out.
constexpr int mostItems = 100;
constexpr int longestText = 3000;

int half(int length) {
    return int(std::floor(length / 2.0));
}

// What has no kind of its own is shown as an explanation, so that no wording is lost.
Kind kindOf(xml::Node element, Kind before) {
    if (xml::localName(element) == "paneltitle")
        return Kind::Title;
    if (xml::localName(element) != "keyword")
        return before;
    const QString type = xml::attribute(element, "type");
    return type == "t"   ? Kind::Title
           : type == "k" ? Kind::Keyword
           : type == "w" ? Kind::Word
                         : Kind::Explanation;
}

}  // namespace

PanelClass::PanelClass(QSize size, xml::Node panel) : m_size(size), m_type(xml::attribute(panel, "type")) {
    setPanel(panel);
    wrapLabels();
    insertArrows();
    itemPlacement();
}

void PanelClass::paint(QPainter& painter) const {
    const QRectF ground = QRectF({}, m_size).adjusted(panel_x, panel_x, -panel_x, -panel_x);
    drawMyRoundRect(painter, ground, {20, 0xFFFFFF, 0xDDEEEE, 0xCCCCCC, 2});
    for (const PanelItemClass& item : m_items)
        item.paint(painter);
}

void PanelClass::setPanel(xml::Node panel) {
    const bool isMessage = m_type == "06";
    Kind kind = Kind::Explanation;
    int explanationCount = 0;
    for (xml::Node element : panel.children()) {
        if (m_items.size() == mostItems)
            break;
        // Not trimmed: authors indent, and leave a line free, with ideographic spaces.
        QString text = QString::fromUtf8(element.child_value()).left(longestText);
        if (text.isEmpty())
            continue;
        kind = isMessage ? Kind::Title : kindOf(element, kind);
        if (kind == Kind::Explanation)
            text.prepend(prefixOf(explanationCount++));
        m_items.append(PanelItemClass{kind, text, kind == Kind::Title || isCentred(), isMessage});
    }
}

QString PanelClass::prefixOf(int explanationIndex) const {
    if (m_type == "03" && explanationIndex < 20)
        return QChar(u'①' + explanationIndex) + QString(" ");
    if (m_type == "08" && explanationIndex < 26)
        return QChar(u'ａ' + explanationIndex) + QString("： ");
    return m_type == "09" ? "◇ " : "";
}

// All keyword boxes are equally wide, and so are all word boxes.
void PanelClass::wrapLabels() {
    QMap<Kind, double> widest;
    for (const PanelItemClass& item : m_items)
        widest[item.kind] = std::max(widest[item.kind], item.naturalWidth());

    for (PanelItemClass& item : m_items) {
        const int column = widest[item.kind] <= 400 ? 400 : widest[item.kind] <= 500 ? 500 : 600;
        item.wrapAt(item.kind == Kind::Keyword || item.kind == Kind::Word ? column : m_size.width() - 80);
        if (item.kind != Kind::Title)
            m_totalHeight += item.rect.height();
        else if (m_titleHeight == 0)
            m_titleHeight = item.rect.height();
    }
}

void PanelClass::insertArrows() {
    for (qsizetype i = m_items.size() - 1; i >= 0; --i) {
        if (m_type == "04" && m_items[i].kind == Kind::Keyword && i >= 2)
            m_items.insert(i, PanelItemClass::arrow(Kind::GreenArrow));
        else if (m_type == "07" && m_items[i].kind == Kind::Explanation)
            m_items.insert(i, PanelItemClass::arrow(Kind::BlackArrow));
    }
}

void PanelClass::itemPlacement() {
    const int count = int(m_items.size());
    const double room = m_size.height() - m_titleHeight / 2.0 - m_totalHeight;
    const int spacing = count < 2 ? 0 : std::clamp(int(room / (count - 1)), 0, widestSpacing);

    int y = m_titleHeight + widestSpacing + 2;
    for (int i = 0; i < count; ++i) {
        const Kind kind = m_items[i].kind;
        QRect& rect = m_items[i].rect;
        const int centredX = half(m_size.width() - rect.width());
        const int centredY = half(m_size.height() - rect.height());
        if (kind == Kind::Title) {
            rect.moveTo(centredX, m_items[i].isPill ? centredY : 2);
            continue;
        }
        const bool isExplanation = kind == Kind::Explanation;
        if (isExplanation && m_type == "01" && (count == 2 || i == 1))
            y = count == 2 ? centredY : half(m_size.height() - m_totalHeight - spacing * (count - 2));
        rect.moveTo(isCentred() ? centredX : panel_x + (isExplanation ? 33 : 10),
                    isExplanation && m_type == "05" ? y - spacing : y);
        y += rect.height() + spacing;
    }
}

bool PanelClass::isCentred() const {
    return m_type == "02" || m_type == "04" || m_type == "05" || m_type == "07";
}

}  // namespace kalvo
