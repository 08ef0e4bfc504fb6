#pragma once

#include <QPointF>

#include "accountforms/crm/SubApplication.h"

namespace kalvo {

class RootInput;

// Holds one embedded application, fitted to the width and scrolled, with pinch zoom up to three times that.
class SWFScrollLoader : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a host view")
    Q_PROPERTY(kalvo::SubApplication* content READ content NOTIFY contentChanged)
    Q_PROPERTY(double shownScale READ shownScale NOTIFY scaleChanged)
public:
    explicit SWFScrollLoader(RootInput& input);

    void setSize(QSizeF size) { m_size = size; }
    // Replaces the content and scrolls to its top left. A zoom made earlier stays in force.
    void addSwfonBox(ScreenPtr<SubApplication> content);
    SubApplication* content() const { return m_content.get(); }

    void setupGestureListener() { m_attached = true; }
    void removeGestureListener() { m_attached = false; }

    double fitScale() const { return m_fitScale; }
    double shownScale() const { return m_fitScale * m_zoom; }
    // The skin reports where the learner has scrolled to.
    Q_INVOKABLE void noteScroll(QPointF scroll) { m_scroll = scroll; }

signals:
    void contentChanged();
    void scaleChanged();
    void scrollRequested(QPointF scroll);

private:
    void zoomStep(double factor);
    void scrollToTop();

    RootInput& m_input;
    ScreenPtr<SubApplication> m_content;
    QSizeF m_size{400, 300};
    double m_fitScale = 1;
    double m_zoom = 1;
    QPointF m_scroll;
    bool m_attached = false;
};

}  // namespace kalvo
