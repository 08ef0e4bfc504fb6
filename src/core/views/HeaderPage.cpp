#include "core/views/HeaderPage.h"

#include "core/AppRoot.h"
#include "core/ViewController.h"
#include "platform/Trace.h"

namespace kalvo {

HeaderPage::HeaderPage(QString viewName, QString title, AppRoot& root)
    : View("Core/views/HeaderPageSkin.qml", &root),
      m_viewName(std::move(viewName)),
      m_title(std::move(title)),
      m_root(root) {
    connect(&root, &AppRoot::appSizeChanged, this, &HeaderPage::changed);
}

double HeaderPage::getHdHeight() const {
    return m_root.metrics().inLayoutUnits(m_root.metrics().setHdHeight);
}

double HeaderPage::getBodyHeight() const {
    return m_root.height() - getHdHeight();
}

void HeaderPage::changeView(const QString& viewName) {
    trace("headerMenu", viewName);
    ViewController().changeView(viewName);
}

}  // namespace kalvo
