#pragma once

#include "core/views/ViewInterfaces.h"

namespace kalvo {

// The portal. Empty for now.
class SWVB : public PortalView {
public:
    explicit SWVB(QObject* parent) : PortalView("Core/views/EmptyPageSkin.qml", parent) {}

    void swvbVisible(bool visible) override { setVisible(visible); }
    void setHeight(double) override {}
    void showForceFlexSWFALL() override {}
    void showForceFlexLoadSWF(const QString&) override {}
};

}  // namespace kalvo
