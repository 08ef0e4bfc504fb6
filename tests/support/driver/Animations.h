#pragma once

#include <QAnimationDriver>

namespace kalvo::test {

// Takes QML's decorative animations off the real clock: they move only when told to.
class Animations : public QAnimationDriver {
public:
    Animations() { install(); }

    // Long enough for every transition to end.
    void skipAhead() {
        if (!isRunning())
            return;
        m_elapsedMs += 5000;
        advance();
    }

    qint64 elapsed() const override { return m_elapsedMs; }

protected:
    void start() override {
        m_elapsedMs = 0;
        QAnimationDriver::start();
    }

private:
    qint64 m_elapsedMs = 0;
};

}  // namespace kalvo::test
