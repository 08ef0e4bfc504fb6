#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

#include "platform/Timer.h"

namespace kalvo {

// A control bar whose content fades out and in on request. A request during a fade is dropped.
class FadingBar : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(bool isShowed MEMBER m_isShowed NOTIFY fadeChanged)
    Q_PROPERTY(bool baseVisible READ isBaseVisible NOTIFY fadeChanged)
    Q_PROPERTY(int fadeMs READ fadeMs CONSTANT)
public:
    static int fadeMs() { return 400; }

    void show() { fade(true); }
    void hide() { fade(false); }
    bool isBaseVisible() const { return m_isShowed || m_fade.isRunning(); }

signals:
    void fadeChanged();

private:
    void fade(bool showing);

    bool m_isShowed = true;
    Timer m_fade;
};

// The bar of ten activity buttons, which carry no action of their own.
class ActivityController : public kalvo::FadingBar {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(int btnWidth READ btnWidth CONSTANT)
    Q_PROPERTY(int btnHeight READ btnHeight CONSTANT)
public:
    static int btnWidth() { return 90; }
    static int btnHeight() { return 104; }

    Q_INVOKABLE void traceClick(const QString& handlerName) const;
};

// The play and pause buttons.
class PlayController : public kalvo::FadingBar {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(bool playing MEMBER m_playing NOTIFY playingChanged)
public:
    Q_INVOKABLE void play();
    Q_INVOKABLE void pause();

signals:
    void playRequested();
    void pauseRequested();
    void playingChanged();

private:
    bool m_playing = true;
};

// The previous-scene and next-scene buttons.
class SceneController : public kalvo::FadingBar {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")

signals:
    void next();
    void prev();
};

}  // namespace kalvo
