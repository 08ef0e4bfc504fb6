#pragma once

#include <QList>

#include "core/views/View.h"

// What navigation and the views know of the views that later folders implement.
namespace kalvo {

class PortalView : public kalvo::View {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using View::View;

    virtual void swvbVisible(bool visible) = 0;
    virtual void setHeight(double height) = 0;
    // Widens the page area to the root's height.
    virtual void showForceFlexSWFALL() = 0;
    virtual void showForceFlexLoadSWF(const QString& address) = 0;
};

class MenuView : public kalvo::View {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using View::View;

    // The content base of everything that the menu opens.
    virtual QString siteUrl() const = 0;
};

class PresentView : public kalvo::View {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using View::View;

    // Loads the lesson at the current content location.
    virtual void ScoXmlInit() = 0;
    // Plays on, from the first scene when the lesson stood on its last.
    virtual void showSceneFunc2() = 0;
    virtual void addGestureEvent() = 0;
    virtual void hideSceneUI() = 0;
    virtual bool isShowingKeywordQuiz() const = 0;
    // Whether the overlay's control tab, and with it the time bar, is open.
    virtual bool sliderFlag() const = 0;
    // The app went to the background or came back. Both do nothing while no lesson is loaded.
    virtual void pauseLesson() = 0;
    virtual void resumeLesson() = 0;
};

class WorkbookView : public kalvo::View {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using View::View;

    virtual void ScoXmlInit() = 0;
};

// One mini explanation: its scene, the file names of its image and text movies, and its title.
struct miniexpObj {
    QString id;
    QString img;
    QString text;
    QString name;
};

class ActivityView : public kalvo::View {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using View::View;

    // Makes the activity of that mode.
    virtual void setScreenSize(const QString& mode) = 0;

    // Filled by the player: the mini explanations of the scene on show.
    QList<miniexpObj> miniexpItemArray;
};

class FormHostView : public kalvo::View {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using View::View;

    // Loads the form or graph that the portal named.
    virtual void initView() = 0;
};

}  // namespace kalvo
