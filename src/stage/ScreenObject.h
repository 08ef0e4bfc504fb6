#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QUrl>
#include <memory>

namespace kalvo {

// The state and actions of something on screen. Its skin is the QML file that draws it, which
// receives it as `required property ... screen` from a ScreenLoader.
class ScreenObject : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
public:
    // The skin's path below the modules' common root: "Core/pages/HeaderPageSkin.qml".
    explicit ScreenObject(const QString& skinPath, QObject* parent = nullptr);

    QUrl skin() const { return m_skin; }

    // Takes the skin off the screen and cancels the loads below this object now, and deletes both
    // on the next turn of the event loop: the call often comes from a tap that they still handle.
    void retire();

signals:
    // One notice for all properties that change seldom.
    void changed();
    void retired();

private:
    QUrl m_skin;
};

struct RetireScreen {
    void operator()(ScreenObject* screen) const { screen->retire(); }
};

// Owns a screen object that comes and goes while the app runs.
template <typename T>
using ScreenPtr = std::unique_ptr<T, RetireScreen>;

template <typename T, typename... Arguments>
ScreenPtr<T> makeScreen(Arguments&&... arguments) {
    return ScreenPtr<T>(new T(std::forward<Arguments>(arguments)...));
}

}  // namespace kalvo
