#pragma once

#include <QHash>
#include <functional>

#include "activities/host/Activity.h"
#include "core/views/ViewInterfaces.h"
#include "platform/Timer.h"
#include "stage/ZoomDrag.h"

namespace kalvo {

// The activity host: one activity on its main layer, and a mini explanation on a second one.
class fActivityView : public kalvo::ActivityView {
    Q_OBJECT
    QML_NAMED_ELEMENT(ActivityHost)
    QML_UNCREATABLE("Made by the root")
    Q_PROPERTY(kalvo::Activity* activityMain READ activityMain NOTIFY changed)
    Q_PROPERTY(kalvo::Activity* activitySub READ activitySub NOTIFY changed)
    Q_PROPERTY(kalvo::ZoomDrag* zoom READ zoom CONSTANT)
public:
    using Factory = std::function<ScreenPtr<Activity>()>;
    // By mode name. The three mini-explanation modes all use the entry "MiniExplanation".
    using Factories = QHash<QString, Factory>;

    fActivityView(AppRoot& root, Factories factories);

    void setScreenSize(const QString& mode) override;
    void viewLeft() override;
    void removeGestureEvent() override { m_zoom.removeGestureEvent(); }
    void removeDragEvent() override { m_zoom.removeDragEvent(); }

    Activity* activityMain() const { return m_main.get(); }
    Activity* activitySub() const { return m_sub.get(); }
    ZoomDrag* zoom() { return &m_zoom; }
    // Drops the mini explanation of the second layer, uncovering the main one.
    void closeSubLayer();

    // The keyword that the trainer hands to a mini explanation.
    miniexpObj qtpWordArray;
    // Whether the mini explanation lies over the trainer, or was opened from a lesson's scene.
    bool miniexpQtpFlag = false;
    bool miniexpSceneFlag = false;
    // Set by the mini explanation once it is built. Until then a scene's is made anew every 5 s.
    bool miniexplanationComplete = false;
    // Set by it whenever bytes arrive. That earns another 5 s, or a slow line would never get through.
    bool miniexplanationProgressed = false;

private:
    void show(ScreenPtr<Activity>& layer, const QString& factoryName);
    void buildSceneExplanation();
    void watchSceneExplanation();

    Factories m_factories;
    ScreenPtr<Activity> m_main;
    ScreenPtr<Activity> m_sub;
    ZoomDrag m_zoom;
    Timer m_watchdog;
};

}  // namespace kalvo
