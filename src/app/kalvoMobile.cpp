#include "app/kalvoMobile.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>

#include "accountforms/host/EmbeddedFormView.h"
#include "app/ActivityModes.h"
#include "app/launch/ContentLauncher.h"
#include "app/menu/fMenuView.h"
#include "app/portal/PageCallbacks.h"
#include "app/portal/SWVB.h"
#include "core/Debug.h"
#include "core/SharedData.h"
#include "core/SqliteKalvo.h"
#include "core/ViewController.h"
#include "core/bars/ControlBars.h"
#include "core/views/SimplePages.h"
#include "platform/Files.h"
#include "player/fPresentView.h"
#include "player/workbook/fWorkbookView.h"
#include "stage/RootInput.h"
#include "stage/web/WebView.h"

namespace kalvo {
namespace {

constexpr int splashMs = 1000;

void registerFonts() {
    static bool registered = false;
    if (std::exchange(registered, true))
        return;
    for (const char* font : {"fonts/ipagp.ttf", "fonts/ipamp.ttf"}) {
        if (QFontDatabase::addApplicationFont(Files::instance().installPath(font)) < 0)
            doDebug("Cannot register", font);
    }
    QGuiApplication::setFont(QFont("IPAPGothic"));
}

}  // namespace

kalvoMobile::kalvoMobile(const Settings& settings, DeviceFacts device, QSizeF size)
    : m_device(std::move(device)) {
    m_size = size;
    SharedData::start(settings);
    SqliteKalvo::getInstance();
    m_splash.startOnce(splashMs, [this] {
        doDebug("Splash ended");
        emit splashEnded();
    });
    preinitialize();
    createChildren();
    creationComplete();
}

kalvoMobile::~kalvoMobile() {
    // The views go first, and what they retire with them, while the root is still whole.
    for (View* view : views())
        view->viewLeft();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qDeleteAll(views());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SharedData::setAppRoot(nullptr);
}

void kalvoMobile::preinitialize() {
    SharedData::setAppRoot(this);
    copyFromApdToApsForAndroid("data/");
    SharedData::setDeviceOS(deviceOsOf(m_device));
    setScreenSize();
    onlineSwv = new WebView(this);
    registerFonts();
    m_records.initScormLog();
    input = new RootInput(this);
}

void kalvoMobile::createChildren() {
    bars = new ControlBars(this);
    createPortalAndMenu();
    fActivityView = new kalvo::fActivityView(*this, activityModes());
    fPresentView = new kalvo::fPresentView(this);
    fWorkbookView = new kalvo::fWorkbookView(this);
    fRegistrationInfoView = new EmbeddedFormView(*this, EmbeddedFormView::Kind::RegistrationInfo);
    fLearningPlanView = new EmbeddedFormView(*this, EmbeddedFormView::Kind::LearningPlan);
    makeSimplePages(*this);

    header_swv->setObjectName("header_swv");
    fMenuView->setObjectName("fMenuView");
    fActivityView->setObjectName("fActivityView");
    fPresentView->setObjectName("fPresentView");
    fWorkbookView->setObjectName("fWorkbookView");
    fRegistrationInfoView->setObjectName("fRegistrationInfoView");
    fLearningPlanView->setObjectName("fLearningPlanView");
    for (View* view : views())
        connect(view, &View::visibleChanged, this, &kalvoMobile::shownViewsChanged);
}

void kalvoMobile::createPortalAndMenu() {
    m_launcher = std::make_unique<ContentLauncher>(*this);
    auto* portal = new SWVB(*this);
    auto* menu = new kalvo::fMenuView(*this, *m_launcher);
    m_pageCallbacks = std::make_unique<PageCallbacks>(*this, *portal, *menu, *m_launcher, m_records);
    m_portalPage = portal->webView();
    header_swv = portal;
    fMenuView = menu;
}

void kalvoMobile::creationComplete() {
    showHomeView();
    bars->setTimerHideControls();
    followLifecycle();
}

void kalvoMobile::copyFromApdToApsForAndroid(const QString& folder) {
    Files& files = Files::instance();
    if (const Status copied = files.copyTree(files.installPath(folder), files.storagePath(folder)); !copied)
        doDebug("Cannot copy the installed data:", copied.error().message);
}

void kalvoMobile::setScreenSize() {
    SharedData::setStageWidth(width());
    SharedData::setStageHeight(height());
    SharedData::setDeviceType(deviceTypeOf(m_device));
    m_metrics = metricsOf(m_device);
    SharedData::setTarsuVerion();
}

void kalvoMobile::resize(QSizeF size) {
    if (std::exchange(m_size, size) == size)
        return;
    setScreenSize();
    emit appSizeChanged();
}

bool kalvoMobile::showsNoView() const {
    return std::ranges::none_of(views(), &View::isVisible);
}

bool kalvoMobile::isLocalMenuMode() {
    return SharedData::settings().qtiSwfMode;
}

void kalvoMobile::showHomeView() {
    ViewController().changeView(ViewController::homeViewName());
}

void kalvoMobile::followLifecycle() {
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        // Phones pass through several inactive states; each direction counts once.
        const bool isActive = state == Qt::ApplicationActive;
        if (std::exchange(m_isActive, isActive) != isActive)
            isActive ? onActivate() : onDeactivate();
    });
    connect(qGuiApp, &QGuiApplication::aboutToQuit, this, &kalvoMobile::onExit);

    const QScreen* screen = QGuiApplication::primaryScreen();
    connect(screen, &QScreen::orientationChanged, this, [before = screen->orientation()](auto after) mutable {
        doDebug("orientationChange", int(std::exchange(before, after)), int(after));
    });
}

void kalvoMobile::onDeactivate() {
    if (fPresentView->isVisible())
        fPresentView->pauseLesson();
    if (SharedData::getActivityStatus())
        SharedData::pauseLearningTimer();
}

void kalvoMobile::onActivate() {
    if (fPresentView->isVisible())
        fPresentView->resumeLesson();
    if (SharedData::getActivityStatus())
        SharedData::restartLearningTimer();
}

void kalvoMobile::onExit() {
    if (SharedData::getActivityStatus())
        SharedData::pauseLearningTimer();
}

}  // namespace kalvo
