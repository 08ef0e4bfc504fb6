#pragma once

#include "core/views/ViewInterfaces.h"

namespace kalvo {

// The workbook inside the app. Empty for now.
class fWorkbookView : public WorkbookView {
public:
    explicit fWorkbookView(QObject* parent) : WorkbookView("Core/views/EmptyPageSkin.qml", parent) {}

    void ScoXmlInit() override {}
};

}  // namespace kalvo
