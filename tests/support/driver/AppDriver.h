#pragma once

#include <QImage>
#include <QVariant>
#include <memory>

#include "core/Settings.h"
#include "platform/DeviceFacts.h"
#include "platform/Random.h"
#include "support/FakeDesktop.h"
#include "support/FakeSoundOutput.h"
#include "support/ManualClock.h"
#include "support/TempFiles.h"

class QQuickItem;
class QQuickWindow;

namespace kalvo {
class Application;
class AppRoot;
}  // namespace kalvo

namespace kalvo::test {

class Animations;
class WarningWatch;

inline constexpr QSize tabletSize{1024, 768};
inline constexpr QSize phoneSize{844, 390};
inline constexpr QSize portraitSize{768, 1024};
// How long a video may take to show, pause or end while every core is busy with other work.
inline constexpr int videoWaitMs = 120'000;

// Runs the whole app headless on a hand-moved clock and uses it through real input events.
//
// Items are named by objectName; "list/row_3" is an item "row_3" somewhere inside "list". Of several
// items of one name the visible one counts. An action on an item that is missing, hidden, covered
// or off screen throws, which fails the test, and so does any QML warning.
class AppDriver {
public:
    enum class Pointer { Finger, Mouse };

    AppDriver();
    ~AppDriver();

    // Change these before start().
    Settings settings;
    DeviceFacts device;
    Pointer pointer = Pointer::Finger;
    // How many requests a server holds back on purpose; settle() does not wait for those.
    std::function<int()> heldRequests;

    ManualClock clock;
    TempFiles files;
    FakeDesktop desktop;
    FakeSoundOutput sound;
    Random random{1};

    // start() also lets the splash pass.
    void startAtSplash(QSize size = tabletSize);
    void start(QSize size = tabletSize);
    AppRoot& root() const;
    QQuickWindow& window() const;
    void changeView(const QString& name);
    void resize(QSize size);
    void setActive(bool active);

    // Lets loads arrive, due timers ring and decorative animations end. Every action ends with it.
    void settle();
    // Moves the clock; the loads that a timer starts arrive before the next one rings.
    void advance(qint64 ms);
    // Waits in real time for what lies outside the clock, such as a web page or a video.
    void waitFor(const std::function<bool()>& condition, const char* what = "a condition",
                 int limitMs = 30'000);

    QQuickItem* item(const QString& path) const;
    bool isShown(const QString& path) const;
    QVariant property(const QString& path, const char* name) const;
    QString text(const QString& path) const { return property(path, "text").toString(); }
    // In the window's coordinates.
    QRectF rect(const QString& path) const;
    // The item's centre, checked to be within a finger's reach.
    QPointF reach(const QString& path) const;

    void tap(const QString& path) { tapAt(reach(path)); }
    void tapAt(QPointF position);
    void dragOnto(const QString& path, const QString& targetPath) {
        drag(reach(path), rect(targetPath).center());
    }
    void drag(QPointF from, QPointF to);
    // The steps of a drag; unlike the other actions they do not settle.
    void press(QPointF position);
    void moveTo(QPointF position);
    void release(QPointF position);
    // The system takes the touch away: no release arrives.
    void cancelTouch();
    void hover(QPointF position);
    // Spreads two fingers around a point until they are `factor` times as far apart.
    void pinch(QPointF centre, double factor);
    // Drags the list or scroller around the item until the item is in sight.
    void scrollTo(const QString& path);
    // Opens an AppComboBox and taps a row.
    void choose(const QString& comboPath, int row);
    // Taps the field and replaces its text, through the input method for what is not ASCII.
    void type(const QString& path, const QString& text);
    void pressKey(Qt::Key key);

    QImage grab();
    // Saves build/screens/<name>.png, where the name is like "law/search".
    void saveScreen(const QString& name);
    // The same at the tablet's size and, as <name>-phone.png, at the phone's.
    void saveScreens(const QString& name);

private:
    void finishLoads();
    void layOut();
    void swipe(QQuickItem* scroller, bool towardsEnd);

    Random::Replacement m_randomReplacement{random};
    std::unique_ptr<WarningWatch> m_warnings;
    std::unique_ptr<Animations> m_animations;
    std::unique_ptr<Application> m_application;
};

}  // namespace kalvo::test
