#include "stage/ScreenLoader.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlInfo>

namespace kalvo {

void ScreenLoader::setScreen(ScreenObject* screen) {
    if (screen == m_screen)
        return;
    dropSkin();
    m_screen = screen;
    if (screen)
        connect(screen, &ScreenObject::retired, this, &ScreenLoader::dropSkin);
    buildSkin();
    emit screenChanged();
}

void ScreenLoader::componentComplete() {
    QQuickItem::componentComplete();
    buildSkin();
}

void ScreenLoader::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged)
        buildSkin();
}

void ScreenLoader::geometryChange(const QRectF& geometry, const QRectF& previous) {
    QQuickItem::geometryChange(geometry, previous);
    if (m_item)
        m_item->setSize(geometry.size());
}

void ScreenLoader::buildSkin() {
    if (m_item || !m_screen || !isComponentComplete() || !isVisible())
        return;
    QQmlEngine* engine = qmlEngine(this);
    QQmlComponent component(engine, m_screen->skin());
    m_item = qobject_cast<QQuickItem*>(component.beginCreate(engine->rootContext()));
    if (!m_item) {
        qmlWarning(this, component.errors());
        return;
    }
    component.setInitialProperties(m_item, {{"screen", QVariant::fromValue(m_screen.data())}});
    m_item->setParent(this);
    m_item->setParentItem(this);
    m_item->setSize(size());
    component.completeCreate();
    if (component.isError())
        qmlWarning(this, component.errors());
    emit itemChanged();
}

void ScreenLoader::dropSkin() {
    if (m_screen)
        m_screen->disconnect(this);
    m_screen = nullptr;
    if (!m_item)
        return;
    m_item->setVisible(false);
    std::exchange(m_item, nullptr)->deleteLater();
    emit itemChanged();
}

}  // namespace kalvo
