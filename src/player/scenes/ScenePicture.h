#pragma once

#include <QPointer>
#include <QQuickItem>

#include "player/scenes/SceneObject.h"

namespace kalvo {

// Shows what a scene paints itself, fitted into the item and sharp at any zoom.
class ScenePicture : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kalvo::SceneObject* scene READ scene WRITE setScene NOTIFY sceneChanged)
public:
    explicit ScenePicture(QQuickItem* parent = nullptr);

    SceneObject* scene() const { return m_scene; }
    void setScene(SceneObject* scene);

signals:
    void sceneChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;

private:
    void watch(QQuickWindow* window);
    void invalidate();
    void refresh();

    QPointer<SceneObject> m_scene;
    QMetaObject::Connection m_frameWatch;
    QImage m_image;
    // What the image was asked for; invalid when it is out of date.
    QSize m_sizeOnScreen;
};

}  // namespace kalvo
