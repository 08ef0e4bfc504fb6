#pragma once

#include "core/views/ViewInterfaces.h"

namespace kalvo {

// The host of the account forms or of the graph. Empty for now.
class EmbeddedFormView : public FormHostView {
public:
    explicit EmbeddedFormView(QObject* parent) : FormHostView("Core/views/EmptyPageSkin.qml", parent) {}

    void initView() override {}
};

}  // namespace kalvo
