#include "core/AppRoot.h"

#include "core/views/View.h"
#include "platform/Clock.h"
#include "platform/Texts.h"

namespace kalvo {

QList<View*> AppRoot::views() const {
    return findChildren<View*>(Qt::FindDirectChildrenOnly);
}

QVariantList AppRoot::viewList() const {
    return QVariant::fromValue(views()).value<QVariantList>();
}

void AppRoot::setSceneTitle(const QString& title) {
    m_sceneTitle = title;
    emit sceneTitleChanged();
}

void AppRoot::showSceneTitle() {
    m_sceneTitleVisible = true;
    emit sceneTitleChanged();
}

QString AppRoot::DateGetStringJp() {
    return dateTimeText(Clock::instance().now());
}

}  // namespace kalvo
