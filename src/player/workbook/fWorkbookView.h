#pragma once

#include "core/views/ViewInterfaces.h"
#include "platform/Timer.h"
#include "player/workbook/WorkbookPage.h"
#include "player/workbook/alert/Utils.h"

namespace kalvo {

// The open lesson as one long page, which the learner can export for printing.
class fWorkbookView : public kalvo::WorkbookView {
    Q_OBJECT
    QML_NAMED_ELEMENT(FWorkbookView)
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(kalvo::WorkbookPage page READ page NOTIFY changed)
    Q_PROPERTY(kalvo::AlertMsg* alert READ alert CONSTANT)
public:
    explicit fWorkbookView(QObject* parent);

    const WorkbookPage& page() const { return m_page; }
    AlertMsg* alert() const { return &Utils::getInstance().alert; }

    void ScoXmlInit() override;
    void viewLeft() override;

    Q_INVOKABLE void workbookPrint();
    Q_INVOKABLE void bClose_btn_downHandler();

private:
    void makeImage();

    WorkbookPage m_page;
    Timer m_exportDelay;
};

}  // namespace kalvo
