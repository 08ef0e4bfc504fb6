#pragma once

#include <QByteArrayView>
#include <map>
#include <memory>

namespace kalvo {

class Library;
class Playback;

// The sounds that a movie's frames have set off. They play on whatever the timeline does next.
class EventSounds {
public:
    EventSounds(Library& library, const qreal* volume);
    ~EventSounds();

    // Starts or stops a sound, as the record says.
    void obey(QByteArrayView startRecord);

private:
    Library& m_library;
    const qreal* m_volume;
    std::multimap<quint16, std::unique_ptr<Playback>> m_playing;
};

}  // namespace kalvo
