#pragma once

#include "accountforms/host/SWFScrollLoader.h"
#include "core/views/ViewInterfaces.h"
#include "platform/Timer.h"

namespace kalvo {

class AppRoot;

// The host view of the three account forms, or of the study-plan graph. Each showing loads a fresh
// application, hands it the portal's session and leads its return buttons back to the portal.
class EmbeddedFormView : public kalvo::FormHostView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the root")
    Q_PROPERTY(kalvo::SWFScrollLoader* box READ box CONSTANT)
    Q_PROPERTY(bool hostsGraph READ hostsGraph CONSTANT)
public:
    enum class Kind { RegistrationInfo, LearningPlan };

    EmbeddedFormView(AppRoot& root, Kind kind);

    void initView() override;
    void removeGestureEvent() override { _swf.removeGestureListener(); }
    Q_INVOKABLE void returnToPortal();

    SWFScrollLoader* box() { return &_swf; }
    bool hostsGraph() const { return m_kind == Kind::LearningPlan; }

private:
    ScreenPtr<SubApplication> makeApplication(const QString& name) const;
    void load(const QString& name);

    AppRoot& m_root;
    Kind m_kind;
    SWFScrollLoader _swf;
    Timer m_loading;
};

}  // namespace kalvo
