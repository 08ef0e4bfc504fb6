#pragma once

#include <QString>

namespace kalvo {

class AppRoot;

// Turns a view name into what is on screen. It has no state, so callers make one as they need it:
//
//     ViewController().changeView("returnPage");
class ViewController {
public:
    ViewController();

    // Hides everything, then shows the view of that name; an unknown name shows nothing.
    // "returnPage" stands for the name that the opener stored in SharedData.
    void changeView(QString name);

    // Where the learner starts and where lessons and tests lead back to: "Menu" in local-menu
    // mode, else "SWVB".
    static QString homeViewName();

private:
    void hideEverything();
    void showView(const QString& name);
    void showPortal();
    void showPortalPage(const QString& path);
    void showWorkbook();
    void showRegistrationInfo();
    void showLearningPlan();

    AppRoot& m_root;
};

}  // namespace kalvo
