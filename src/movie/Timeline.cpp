#include "movie/Timeline.h"

#include "movie/Ticker.h"

#include <QMetaMethod>
#include <QPointer>

#include <algorithm>
#include <utility>

namespace kalvo {

Timeline::Timeline(int totalFrames, Labels labels, QObject* parent)
    : QObject(parent), m_totalFrames(std::max(totalFrames, 1)), m_labels(std::move(labels)) {}

Timeline::~Timeline() {
    Ticker::instance().forget(this);
}

QString Timeline::currentLabel() const {
    QString label;
    int labelFrame = 0;
    for (const auto& [name, frame] : m_labels.asKeyValueRange()) {
        if (frame <= m_currentFrame && frame > labelFrame) {
            label = name;
            labelFrame = frame;
        }
    }
    return label;
}

void Timeline::setPlaying(bool playing) {
    const bool changed = std::exchange(m_playing, playing) != playing;
    playStateSet();
    wake();
    if (changed)
        emit playingChanged();
}

void Timeline::jump(int frame, bool playing) {
    const bool playingDiffers = std::exchange(m_playing, playing) != playing;
    const bool moved = enter(std::clamp(frame, 1, m_totalFrames), Move::Jump);
    playStateSet();
    wake();

    const QPointer alive(this);
    if (playingDiffers)
        emit playingChanged();
    if (alive && moved)
        emit currentFrameChanged();
    if (alive)
        announce();
}

bool Timeline::jump(const QString& label, bool playing) {
    const int frame = frameOfLabel(label);
    if (frame == 0)
        return false;
    jump(frame, playing);
    return true;
}

bool Timeline::enter(int frame, Move move) {
    if (frame == m_currentFrame)
        return false;
    m_currentFrame = frame;
    m_entryPending = true;
    buildFrame(move);
    return true;
}

void Timeline::advance() {
    if (isMoving() && enter(frameAtTick(), Move::Tick))
        emit currentFrameChanged();
}

void Timeline::announce() {
    const QPointer alive(this);
    emit frameConstructed();
    // A jump made by a listener has dealt with its own entry, and ours is void.
    if (alive && std::exchange(m_entryPending, false))
        frameEntered();
}

bool Timeline::hasListeners() const {
    static const QMetaMethod signal = QMetaMethod::fromSignal(&Timeline::frameConstructed);
    return isSignalConnected(signal);
}

void Timeline::wake() {
    if (isMoving())
        Ticker::instance().add(this);
}

void Timeline::connectNotify(const QMetaMethod& signal) {
    if (signal == QMetaMethod::fromSignal(&Timeline::frameConstructed))
        Ticker::instance().add(this);
}

}  // namespace kalvo
