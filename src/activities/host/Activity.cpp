#include "activities/host/Activity.h"

#include "activities/host/fActivityView.h"
#include "core/AppRoot.h"
#include "core/SharedData.h"
#include "core/ViewController.h"

namespace kalvo {

void Activity::close() {
    ViewController().changeView("returnPage");
}

AppRoot& Activity::root() {
    return *SharedData::getAppRoot();
}

fActivityView& Activity::host() {
    return *static_cast<fActivityView*>(root().fActivityView);
}

}  // namespace kalvo
