#include "app/launch/ContentLauncher.h"

#include "app/launch/LaunchTexts.h"
#include "core/AppRoot.h"
#include "core/Debug.h"
#include "core/SharedData.h"
#include "core/ViewController.h"
#include "core/views/ViewInterfaces.h"
#include "platform/Http.h"
#include "player/fPresentView.h"
#include "stage/web/WebView.h"

namespace kalvo {
namespace {

// A lesson that is still open would play on unseen, and its record would carry the next item's values.
void abandonLesson() {
    fPresentView::instance().dropLesson();
    fPresentView::instance().setVisible(false);
}

void startStudy(const ContentLaunch& launch) {
    abandonLesson();
    SharedData::setKalvoItem_id(launch.itemId);
    SharedData::setActivityStatus(true);
    SharedData::setStartDateTime(AppRoot::DateGetStringJp());
    SharedData::setLessonStatus("browsed");
    SharedData::startLearningTimer();
    SharedData::setContentsType(launch.type);
}

// For content without an item of its own: its record is refused, not credited to the previous item.
void forgetItem() {
    abandonLesson();
    SharedData::setKalvoItem_id({});
    SharedData::setStartDateTime({});
}

void giveUp(const QString& reason, const QString& fromView) {
    doDebug("Nothing to open:", reason);
    ViewController().changeView(fromView);
}

}  // namespace

ContentLauncher::ContentLauncher(AppRoot& root) : m_root(root) {
    connect(&root, &AppRoot::viewChanged, this, &ContentLauncher::abandonStartPage);
}

void ContentLauncher::showLearningContents(const QString& launchText, const QString& fromView) {
    abandonStartPage();
    m_root.onlineSwv->setViewport(AppRoot::_vpRectUnvisible);
    m_root.header_swv->swvbVisible(false);

    const ContentLaunch launch = ContentLaunch::read(launchText);
    SharedData::setStorage(launch.base);
    if (!launch.hasQuery)
        return giveUp("the launch text has no query", fromView);
    startStudy(launch);

    if (!isPagePathBelow(launch.pagePath))
        giveUp("the page path leads out of the content", fromView);
    else if (launch.type == "content" || launch.type == "test")
        loadContentsHtml(SharedData::getStorage() + '/' + launch.pagePath, launch.type, fromView);
    else if (launch.type != "direct")
        giveUp("unknown content type", fromView);
    else if (!openActivity(launch.pagePath, "SWVB"))
        giveUp("unknown activity", fromView);
}

void ContentLauncher::showVideo(const QString& address) {
    const auto video = VideoLesson::fromAddress(address);
    if (!video)
        return giveUp("the video's address names no lesson in a content base", "SWVB");
    forgetItem();
    SharedData::setStorage(video->base);
    openLesson(video->lesson);
}

void ContentLauncher::showMenuEntry(const QString& siteUrl, const QString& address) {
    if (address.contains("test")) {
        if (const auto names = TestNames::fromMenuAddress(address)) {
            forgetItem();
            SharedData::setReturnPage("Menu");
            openTest(*names);
        }
    } else if (!openActivity(address, "Menu") && address.count('_') == 4) {
        showLearningContents(siteUrl + "/index.htm?dummy1@dummy2@dummy3@content@" + address + "@dummy6",
                             "Menu");
    }
}

void ContentLauncher::loadContentsHtml(const QString& address, const QString& type, const QString& fromView) {
    m_startPage = Http::instance().get(address, this, [=, this](Result<QByteArray> page) {
        if (!page)
            giveUp(page.error().message, fromView);
        else if (!openStartPage(QString::fromUtf8(*page), type))
            giveUp("the start page lacks its markers, or names no plain file", fromView);
    });
}

bool ContentLauncher::openStartPage(const QString& page, const QString& type) {
    if (type == "test") {
        const auto names = TestNames::fromStartPage(page);
        if (names)
            openTest(*names);
        return names.has_value();
    }
    const auto lesson = LessonChoice::fromStartPage(page);
    if (lesson)
        openLesson(*lesson);
    return lesson.has_value();
}

void ContentLauncher::openLesson(const LessonChoice& lesson) {
    SharedData::setLevelofdifficulty(lesson.level);
    SharedData::setClasscode(lesson.classCode);
    SharedData::setRootdir({});
    SharedData::setScodir("/sco/" + lesson.group + '/' + lesson.number + '/');
    SharedData::setScoFilename(lesson.number + ".xml");
    SharedData::setScoName(lesson.number);
    ViewController().changeView("Present");
}

void ContentLauncher::openTest(const TestNames& names) {
    SharedData::setFilelistname(names.fileList);
    SharedData::setRequestname(names.request);
    ViewController().changeView("Activity_QTI");
}

bool ContentLauncher::openActivity(const QString& pagePath, const QString& returnPage) {
    const QString view = activityViewOf(pagePath);
    if (view.isEmpty())
        return false;
    // Only the portal's addresses choose the trainer's question set.
    const QString classCode = trainerClassCodeOf(pagePath);
    if (view == "Activity_QTP" && returnPage == "SWVB" && !classCode.isEmpty())
        SharedData::setClasscode(classCode);
    SharedData::setReturnPage(returnPage);
    ViewController().changeView(view);
    return true;
}

void ContentLauncher::abandonStartPage() {
    if (const QPointer<HttpCall> call = std::exchange(m_startPage, nullptr))
        call->cancel();
}

}  // namespace kalvo
