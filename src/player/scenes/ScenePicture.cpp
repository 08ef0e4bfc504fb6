#include "player/scenes/ScenePicture.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace kalvo {

ScenePicture::ScenePicture(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    watch(window());
}

void ScenePicture::setScene(SceneObject* scene) {
    if (m_scene)
        m_scene->disconnect(this);
    m_scene = scene;
    if (scene)
        connect(scene, &SceneObject::pictureChanged, this, &ScenePicture::invalidate);
    invalidate();
    emit sceneChanged();
}

void ScenePicture::itemChange(ItemChange change, const ItemChangeData& data) {
    if (change == ItemSceneChange)
        watch(data.window);
    QQuickItem::itemChange(change, data);
}

// Zooming scales an ancestor, of which an item is not told.
void ScenePicture::watch(QQuickWindow* window) {
    disconnect(m_frameWatch);
    if (window)
        m_frameWatch = connect(window, &QQuickWindow::afterAnimating, this, &ScenePicture::refresh);
}

void ScenePicture::invalidate() {
    m_sizeOnScreen = {};
    update();
}

void ScenePicture::refresh() {
    const QSize size =
        (mapRectToScene(boundingRect()).size() * window()->effectiveDevicePixelRatio()).toSize();
    if (!isVisible() || std::exchange(m_sizeOnScreen, size) == size)
        return;
    m_image = m_scene ? m_scene->picture(size) : QImage();
    update();
}

QSGNode* ScenePicture::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
    delete oldNode;
    if (m_image.isNull())
        return nullptr;
    QRectF fitted({}, QSizeF(m_image.size()).scaled(size(), Qt::KeepAspectRatio));
    fitted.moveCenter(boundingRect().center());

    QSGImageNode* node = window()->createImageNode();
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    node->setTexture(window()->createTextureFromImage(m_image));
    node->setSourceRect(m_image.rect());
    node->setRect(fitted);
    return node;
}

}  // namespace kalvo
