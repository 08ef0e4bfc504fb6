#pragma once

#include <QByteArray>
#include <condition_variable>
#include <memory>
#include <mutex>

class QIODevice;
class QObject;

namespace kalvo {

// A file that is still arriving, for readers on other threads: a read waits until its bytes are
// there, the file is complete, or its reading has been stopped. Thread-safe; made with make_shared.
class ArrivingFile : public std::enable_shared_from_this<ArrivingFile> {
public:
    // With the size of the whole file, or -1 while it is not known.
    void append(const QByteArray& part, qint64 size);
    // All of it, whatever has arrived before.
    void complete(const QByteArray& whole);
    bool isComplete() const;

    // Readings are numbered; a device reads the file from its start, as the reading of that number,
    // and keeps the file.
    int reading() const;
    QIODevice* open(int reading, QObject* parent);
    // From now on the readings so far end in an error, and those that wait give up at once.
    void stopReadings();

private:
    friend class ArrivingFileDevice;

    // They wait, and return -1 once the reading has been stopped.
    qint64 read(int reading, qint64 at, char* data, qint64 maxSize);
    qint64 sizeFor(int reading);
    // Without waiting.
    qint64 availableAt(qint64 at) const;
    bool isEndAt(qint64 at) const;

    mutable std::mutex m_mutex;
    std::condition_variable m_change;
    QByteArray m_bytes;
    qint64 m_size = -1;
    bool m_isComplete = false;
    int m_reading = 0;
};

}  // namespace kalvo
