#include "player/workbook/fWorkbookView.h"

#include "core/Debug.h"
#include "core/SharedData.h"
#include "core/ViewController.h"
#include "platform/Desktop.h"
#include "player/fPresentView.h"
#include "player/workbook/WorkbookExport.h"

namespace kalvo {
namespace {

// The export blocks, so the alert gets time to appear first.
constexpr int exportDelayMs = 500;

QList<WorkbookScene> keptScenes() {
    const fPresentView& player = fPresentView::instance();
    QList<WorkbookScene> scenes;
    for (xml::Node element : player.sceneList())
        scenes << WorkbookScene{element, player.sceneObj(int(scenes.size()))};
    return scenes;
}

}  // namespace

fWorkbookView::fWorkbookView(QObject* parent) : WorkbookView("Player/workbook/WorkbookSkin.qml", parent) {}

void fWorkbookView::ScoXmlInit() {
    m_page = WorkbookPage::of(SharedData::getScoName(), SharedData::getLevelofdifficulty(), keptScenes());
    emit changed();
}

// The rows show the player's scene objects, which may be gone before the next opening.
void fWorkbookView::viewLeft() {
    m_exportDelay.stop();
    m_page = {};
    emit changed();
}

void fWorkbookView::workbookPrint() {
    Utils::getInstance().AlertShow(this, "ワークブック用のデータを変換しています。しばらくお待ちください。",
                                   "別ブラウザに表示されます。");
    m_exportDelay.startOnce(exportDelayMs, [this] { makeImage(); });
}

void fWorkbookView::bClose_btn_downHandler() {
    ViewController().changeView("Present_return_play");
}

void fWorkbookView::makeImage() {
    if (SharedData::settings().workbookMode != "direct")
        return;
    const WorkbookExport workbook{SharedData::getScoName(), SharedData::getLevelofdifficulty(),
                                  SharedData::getScoXml(), keptScenes()};
    if (const Status written = workbook.makeImage(); !written) {
        doDebug(written.error().message);
        Utils::getInstance().AlertShow(
            this, "ファイルを保存できませんでした。端末の空き容量を確かめて、もう一度お試しください。",
            "ワークブックを書き出せませんでした。");
        return;
    }
    Desktop::instance().openUrl(WorkbookExport::viewer());
}

}  // namespace kalvo
