#pragma once

#include "core/views/ViewInterfaces.h"

namespace kalvo {

// The course menu. Empty for now.
class fMenuView : public MenuView {
public:
    explicit fMenuView(QObject* parent) : MenuView("Core/views/EmptyPageSkin.qml", parent) {}

    QString siteUrl() const override { return {}; }
};

}  // namespace kalvo
