#pragma once

#include "core/views/ViewInterfaces.h"

namespace kalvo {

// The lesson player. Empty for now.
class fPresentView : public PresentView {
public:
    explicit fPresentView(QObject* parent) : PresentView("Core/views/EmptyPageSkin.qml", parent) {}

    void ScoXmlInit() override {}
    void showSceneFunc2() override {}
    void addGestureEvent() override {}
    void hideSceneUI() override {}
    bool isShowingKeywordQuiz() const override { return false; }
    bool sliderFlag() const override { return false; }
    void pauseLesson() override {}
    void resumeLesson() override {}
};

}  // namespace kalvo
