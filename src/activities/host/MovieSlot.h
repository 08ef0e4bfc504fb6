#pragma once

#include <QtQml/qqmlregistration.h>

#include <QSizeF>

#include "core/AVM1Loader.h"

namespace kalvo {

// One place of an activity's screen that a content movie is loaded into. It only ever holds the
// movie that was asked for last.
class MovieSlot : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Belongs to an activity")
    Q_PROPERTY(kalvo::Movie* movie READ movie NOTIFY changed)
    // From the movie's origin to the far corner of what it showed on arrival.
    Q_PROPERTY(QSizeF size MEMBER m_size NOTIFY changed)
public:
    explicit MovieSlot(QObject* parent);

    // The address with a random query, so that no stored copy is used.
    static QString uncached(const QString& address);

    // Empties the slot at once. After a failure it stays empty and `onArrived` is not called.
    void load(const QString& address, std::function<void()> onArrived = {});
    void clear();

    Movie* movie() const { return m_movie.get(); }
    const AVM1Loader& loader() const { return m_loader; }

signals:
    void changed();

private:
    void takeMovie();

    AVM1Loader m_loader{this};
    std::unique_ptr<Movie> m_movie;
    QSizeF m_size{0, 0};
    std::function<void()> m_onArrived;
};

}  // namespace kalvo
