#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QRectF>
#include <QVariantList>

#include "core/Metrics.h"

Q_MOC_INCLUDE("core/bars/ControlBars.h")
Q_MOC_INCLUDE("stage/web/WebView.h")

namespace kalvo {

class ActivityView;
class ControlBars;
class FormHostView;
class MenuView;
class PortalView;
class PresentView;
class RootInput;
class View;
class WebView;
class WorkbookView;

// The root application object as every folder sees it: its size and metrics, its permanent
// children and the record writers. Reached through SharedData::getAppRoot(); app/ builds it.
class AppRoot : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(QVariantList views READ viewList CONSTANT)
    Q_PROPERTY(kalvo::ControlBars* bars MEMBER bars CONSTANT)
    Q_PROPERTY(kalvo::WebView* onlineSwv MEMBER onlineSwv CONSTANT)
    Q_PROPERTY(QString sceneTitle MEMBER m_sceneTitle NOTIFY sceneTitleChanged)
    Q_PROPERTY(bool sceneTitleVisible MEMBER m_sceneTitleVisible NOTIFY sceneTitleChanged)
public:
    // The viewport that hides a web view.
    static constexpr QRectF _vpRectUnvisible{0, 0, 0, 0};

    // The window's size in layout units.
    double width() const { return m_size.width(); }
    double height() const { return m_size.height(); }
    const Metrics& metrics() const { return m_metrics; }
    // All views, the portal among them.
    QList<View*> views() const;

    void setSceneTitle(const QString& title);
    void showSceneTitle();

    // Send the learning record of the lesson that ends, or of a marked test with its value list.
    virtual void scormContentsLogWrite() = 0;
    virtual void scormTestLogWrite(const QString& values) = 0;
    // The local time, as learning records carry it.
    static QString DateGetStringJp();

    PortalView* header_swv = nullptr;
    MenuView* fMenuView = nullptr;
    PresentView* fPresentView = nullptr;
    WorkbookView* fWorkbookView = nullptr;
    ActivityView* fActivityView = nullptr;
    FormHostView* fRegistrationInfoView = nullptr;
    FormHostView* fLearningPlanView = nullptr;
    ControlBars* bars = nullptr;
    WebView* onlineSwv = nullptr;
    RootInput* input = nullptr;

signals:
    // After every resize, once the metrics and the stage size are current.
    void appSizeChanged();
    // After every view change, with "returnPage" resolved.
    void viewChanged(const QString& name);
    void sceneTitleChanged();

protected:
    QSizeF m_size;
    Metrics m_metrics;

private:
    QVariantList viewList() const;

    QString m_sceneTitle;
    bool m_sceneTitleVisible = false;
};

}  // namespace kalvo
