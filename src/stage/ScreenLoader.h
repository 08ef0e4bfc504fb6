#pragma once

#include <QPointer>
#include <QQuickItem>

#include "stage/ScreenObject.h"

namespace kalvo {

// Shows a screen object's skin at its own size. The skin is built when it is first visible, so
// screens that a learner never opens cost nothing, and it is gone before its object is.
class ScreenLoader : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kalvo::ScreenObject* screen READ screen WRITE setScreen NOTIFY screenChanged)
    Q_PROPERTY(QQuickItem* item READ item NOTIFY itemChanged)
public:
    using QQuickItem::QQuickItem;

    ScreenObject* screen() const { return m_screen; }
    void setScreen(ScreenObject* screen);
    QQuickItem* item() const { return m_item; }

signals:
    void screenChanged();
    void itemChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& geometry, const QRectF& previous) override;

private:
    void buildSkin();
    void dropSkin();

    QPointer<ScreenObject> m_screen;
    QQuickItem* m_item = nullptr;
};

}  // namespace kalvo
