#pragma once

#include "player/scenes/SceneObject.h"
#include "player/scenes/panel/PanelClass.h"

namespace kalvo {

// A scene that is drawn entirely from its `panel` element.
class scenePanel : public SceneObject {
public:
    explicit scenePanel(xml::Node panel) : SceneObject(panelSize), m_panel(panelSize, panel) {}

private:
    bool isPainted() const override { return true; }
    void paint(QPainter& painter) const override { m_panel.paint(painter); }

    PanelClass m_panel;
};

}  // namespace kalvo
