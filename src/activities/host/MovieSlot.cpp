#include "activities/host/MovieSlot.h"

#include "platform/Random.h"

namespace kalvo {

MovieSlot::MovieSlot(QObject* parent) : QObject(parent) {
    connect(&m_loader, &AVM1Loader::completed, this, &MovieSlot::takeMovie);
}

QString MovieSlot::uncached(const QString& address) {
    return address + '?' + QString::number(Random::instance().below(10000));
}

void MovieSlot::load(const QString& address, std::function<void()> onArrived) {
    clear();
    m_onArrived = std::move(onArrived);
    m_loader.load(address);
}

void MovieSlot::clear() {
    m_loader.cancel();
    // It stays until the screen has let go of it.
    const auto previous = std::move(m_movie);
    m_size = {0, 0};
    if (previous)
        emit changed();
}

void MovieSlot::takeMovie() {
    m_movie = m_loader.takeContent();
    const QPointF corner = m_movie->bounds().bottomRight();
    m_size = corner.x() > 0 && corner.y() > 0 ? QSizeF(corner.x(), corner.y()) : m_movie->stageSize();
    emit changed();
    if (const auto onArrived = std::exchange(m_onArrived, nullptr))
        onArrived();
}

}  // namespace kalvo
