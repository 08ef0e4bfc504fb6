#include "player/fPresentView.h"

#include "core/AppRoot.h"
#include "core/SharedData.h"
#include "core/ViewController.h"

namespace kalvo {

fPresentView& fPresentView::instance() {
    return static_cast<fPresentView&>(*SharedData::getAppRoot()->fPresentView);
}

void fPresentView::endLesson(const QString& nextView) {
    SharedData::getAppRoot()->scormContentsLogWrite();
    ViewController().changeView(nextView);
}

}  // namespace kalvo
