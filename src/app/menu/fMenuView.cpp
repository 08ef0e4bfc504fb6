#include "app/menu/fMenuView.h"

#include "app/launch/ContentLauncher.h"
#include "app/launch/LaunchTexts.h"
#include "app/menu/Manifest.h"
#include "core/AppRoot.h"
#include "core/Debug.h"
#include "core/SharedData.h"
#include "core/ViewController.h"
#include "platform/Http.h"

namespace kalvo {

fMenuView::fMenuView(AppRoot& root, ContentLauncher& launcher)
    : MenuView("App/menu/MenuSkin.qml", &root),
      m_root(root),
      m_launcher(launcher),
      m_siteUrl(SharedData::getStorage()) {
    connect(&root, &AppRoot::appSizeChanged, this, &fMenuView::changed);
    if (!hasPortal())
        loadCourseManifest();
}

bool fMenuView::hasPortal() const {
    return !SharedData::settings().qtiSwfMode;
}

double fMenuView::headerHeight() const {
    return m_root.metrics().inLayoutUnits(m_root.metrics().setHdHeight);
}

void fMenuView::loadCourseManifest() {
    loadManifestFunc("kalvoAll_imsmanifest.xml");
}

void fMenuView::loadManifestFunc(const QString& path) {
    if (m_manifest)
        m_manifest->cancel();
    if (!isPagePathBelow(path)) {
        doDebug("The manifest was not loaded: its path leads out of the content");
        m_loading = false;
        m_listVisible = false;
        return emit changed();
    }
    m_manifest = Http::instance().get(m_siteUrl + '/' + path, this, [this](Result<QByteArray> bytes) {
        Result<MyObj> root = bytes ? readManifest(*bytes) : bytes.error();
        if (root)
            m_tree.setRoot(std::move(*root));
        else
            doDebug("The manifest was not loaded:", root.error().message);
        m_loading = false;
        m_listVisible = bool(root);
        emit changed();
    });
    m_loading = true;
    m_listVisible = false;
    emit changed();
}

void fMenuView::openRow(int row) {
    const MyObj* item = m_tree.itemAt(row);
    const QString kind = item ? item->id.section('_', 0, 0) : QString();
    if (kind == "manifest") {
        m_label = "■ " + item->name;
        loadManifestFunc(item->href);
    } else if (kind == "sco") {
        m_root.setSceneTitle({});
        SharedData::setQtiScoNum(item->id);
        m_launcher.showMenuEntry(m_siteUrl, item->href);
    }
}

void fMenuView::backToPortal() {
    ViewController().changeView("SWVB");
}

}  // namespace kalvo
