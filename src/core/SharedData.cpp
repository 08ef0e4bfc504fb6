#include "core/SharedData.h"

#include <QCoreApplication>

#include "platform/Clock.h"
#include "platform/Texts.h"

namespace kalvo {

SharedData::State& SharedData::state() {
    static State state;
    return state;
}

void SharedData::start(const Settings& settings) {
    state() = State{.settings = settings};
}

void SharedData::setTarsuVerion() {
    state().versionRecord = {QCoreApplication::applicationName(), QCoreApplication::applicationVersion(),
                             getDeviceOS().left(1)};
}

void SharedData::setStorage(const QString& path) {
    const QString& origin = settings().contentsPathOrigin;
    state().storage = origin == "sandbox"  ? settings().sandboxContentsPath
                      : origin == "honban" ? settings().honbanContentsPath
                                           : path;
}

QString SharedData::getStorage() {
    return settings().debugLocalhost ? settings().devLocalhostContentsPath : state().storage;
}

QString SharedData::getLevelofdifficulty() {
    const QString& forced = settings().forceLevelOfDifficulty;
    return forced.isEmpty() ? state().level : forced;
}

QString SharedData::getForceEndpointStart() {
    return settings().debugMode2 ? settings().testStart : settings().productionStart;
}

QString SharedData::getForceEndpointBase() {
    return settings().debugMode2 ? settings().testBase : settings().productionBase;
}

void SharedData::startLearningTimer() {
    state().timerDurationMs = 0;
    restartLearningTimer();
}

void SharedData::pauseLearningTimer() {
    const qint64 nowMs = Clock::instance().elapsedMs();
    state().timerDurationMs += nowMs - std::exchange(state().timerMarkMs, nowMs);
}

void SharedData::restartLearningTimer() {
    state().timerMarkMs = Clock::instance().elapsedMs();
}

QString SharedData::getLearningTimer() {
    pauseLearningTimer();  // a pause only books the time so far; the clock goes on
    return numberText(double(state().timerDurationMs) / 1000);
}

QString SharedData::getLearningTotal() {
    return numberText(double(state().learningTotalMs) / 1000);
}

}  // namespace kalvo
