#pragma once

#include <QList>

#include "platform/Xml.h"
#include "player/scenes/panel/PanelItemClass.h"

namespace kalvo {

// A `panel` element laid out by its type, "01" to "09".
class PanelClass {
public:
    PanelClass(QSize size, xml::Node panel);

    // From top to bottom, arrows included.
    const QList<PanelItemClass>& items() const { return m_items; }
    void paint(QPainter& painter) const;

private:
    void setPanel(xml::Node panel);
    QString prefixOf(int explanationIndex) const;
    void wrapLabels();
    void insertArrows();
    void itemPlacement();
    bool isCentred() const;

    QSize m_size;
    QString m_type;
    QList<PanelItemClass> m_items;
    // Of the first title, and of all that is neither title nor arrow.
    int m_titleHeight = 0;
    int m_totalHeight = 0;
};

}  // namespace kalvo
