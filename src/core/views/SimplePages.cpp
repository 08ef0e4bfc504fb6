#include "core/views/SimplePages.h"

#include "core/AppRoot.h"
#include "core/views/HeaderPage.h"

namespace kalvo {
namespace {

struct Page {
    const char* viewName;
    const char* field;
    const char* headerTitle;
    const char* bareSkin;
};

constexpr Page pages[] = {
    {"FinalExam", "fFinalExamView", "修了試験"},
    {"Faq", "fFaqView", "よくある質問"},
    {"QandA", "fQandAView", "質問と回答"},
    {"BBS", "fBbsView", "掲示板"},
    {"ContactUs", "fContactUsView", "お問い合わせ"},
    {"Start", "fStartView", nullptr, "Core/views/StartPageSkin.qml"},
    {"Video", "fVideoView", nullptr, "Core/views/EmptyPageSkin.qml"},
    {"Cover", "fDummyCoverView", nullptr, "Core/views/EmptyPageSkin.qml"},
};

}  // namespace

void makeSimplePages(AppRoot& root) {
    for (const Page& page : pages) {
        View* view = page.bareSkin ? new View(page.bareSkin, &root)
                                   : new HeaderPage(page.viewName, page.headerTitle, root);
        view->setObjectName(page.field);
    }
}

View* findSimplePage(const AppRoot& root, const QString& viewName) {
    for (const Page& page : pages) {
        if (viewName == page.viewName)
            return root.findChild<View*>(page.field, Qt::FindDirectChildrenOnly);
    }
    return nullptr;
}

}  // namespace kalvo
