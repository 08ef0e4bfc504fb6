#pragma once

#include "journeys/Journey.h"

namespace kalvo::test {

// Uses the app at random. One seed always gives the same series of draws.
class RandomUser {
public:
    RandomUser(SiteDriver& app, quint32 seed) : m_app(app), m_random(seed) {}

    // Sends one event, and says what it was.
    QString act();
    // Goes some way into a journey, which takes chance to screens that it would seldom find.
    QString setOut();

private:
    QString tapControl();
    QString tapAnywhere();
    QString doubleTap();
    QString drag();
    QString interruptDrag();
    QString pinch();
    QString resize();
    QString switchActive();
    QString wait();
    QString jumpClock();
    QString pressKey();
    QString disturbNetwork();

    int below(qsizetype limit) { return m_random.below(limit); }
    template <typename T>
    T oneOf(std::initializer_list<T> choices) {
        return std::data(choices)[below(std::ssize(choices))];
    }
    QPointF anyPoint();
    // The centre of something that takes presses, else any point.
    std::pair<QPointF, QString> anyControl();

    SiteDriver& m_app;
    Random m_random;
    bool m_isActive = true;
};

}  // namespace kalvo::test
