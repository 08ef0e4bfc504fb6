#pragma once

#include "player/fPresentView.h"
#include "player/playback/LessonPlayback.h"
#include "support/Test.h"
#include "support/driver/SiteDriver.h"

namespace kalvo::test {

// The whole app, with the steps that the player's tests share.
class PlayerTest : public testing::Test {
protected:
    static fPresentView& player() { return fPresentView::instance(); }
    static int scene() { return player().currentSceneNum(); }
    static int frame() { return player().playback()->currentFrame(); }
    static bool isPlaying() { return player().overlay().playStopFlag(); }

    // Up to the first scene.
    void open(const QString& number, const QString& level = "A");
    void showScene(int index);
    // Opens the control tab if need be, and taps one of its buttons.
    void tapControl(const QString& button);

    // Puts the lesson "t_1" on the site: a lesson file of these elements, and a silent narration.
    void putLesson(const QString& elements, int narrationFrames);
    // A movie of that lesson, from its source text.
    void putMovie(const QString& name, const QString& source);
    static QString panelScene(double begin, const QString& mark = {});

    SiteDriver app;
};

}  // namespace kalvo::test
