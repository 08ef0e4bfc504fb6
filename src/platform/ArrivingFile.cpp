#include "platform/ArrivingFile.h"

#include <QIODevice>

namespace kalvo {

// The file as a random-access device. Its size is that of the whole file, which it waits for.
class ArrivingFileDevice : public QIODevice {
public:
    ArrivingFileDevice(std::shared_ptr<ArrivingFile> file, int reading, QObject* parent)
        : QIODevice(parent), m_file(std::move(file)), m_reading(reading) {
        QIODevice::open(ReadOnly | Unbuffered);
    }

    bool isSequential() const override { return false; }
    qint64 size() const override { return m_file->sizeFor(m_reading); }
    bool atEnd() const override { return m_file->isEndAt(pos()); }
    qint64 bytesAvailable() const override { return m_file->availableAt(pos()); }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        return m_file->read(m_reading, pos(), data, maxSize);
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    std::shared_ptr<ArrivingFile> m_file;
    int m_reading;
};

void ArrivingFile::append(const QByteArray& part, qint64 size) {
    const std::scoped_lock lock(m_mutex);
    m_bytes += part;
    m_size = size;
    m_change.notify_all();
}

void ArrivingFile::complete(const QByteArray& whole) {
    const std::scoped_lock lock(m_mutex);
    m_bytes = whole;
    m_size = whole.size();
    m_isComplete = true;
    m_change.notify_all();
}

bool ArrivingFile::isComplete() const {
    const std::scoped_lock lock(m_mutex);
    return m_isComplete;
}

int ArrivingFile::reading() const {
    const std::scoped_lock lock(m_mutex);
    return m_reading;
}

QIODevice* ArrivingFile::open(int reading, QObject* parent) {
    return new ArrivingFileDevice(shared_from_this(), reading, parent);
}

void ArrivingFile::stopReadings() {
    const std::scoped_lock lock(m_mutex);
    ++m_reading;
    m_change.notify_all();
}

qint64 ArrivingFile::read(int reading, qint64 at, char* data, qint64 maxSize) {
    std::unique_lock lock(m_mutex);
    m_change.wait(lock, [&] { return reading != m_reading || m_isComplete || m_bytes.size() > at; });
    if (reading != m_reading)
        return -1;
    const qint64 size = std::clamp<qint64>(m_bytes.size() - at, 0, maxSize);
    std::copy_n(m_bytes.constData() + at, size, data);
    return size;
}

qint64 ArrivingFile::sizeFor(int reading) {
    std::unique_lock lock(m_mutex);
    m_change.wait(lock, [&] { return reading != m_reading || m_size >= 0; });
    return m_size >= 0 ? m_size : m_bytes.size();
}

qint64 ArrivingFile::availableAt(qint64 at) const {
    const std::scoped_lock lock(m_mutex);
    return std::max<qint64>(m_bytes.size() - at, 0);
}

bool ArrivingFile::isEndAt(qint64 at) const {
    const std::scoped_lock lock(m_mutex);
    return m_isComplete && at >= m_bytes.size();
}

}  // namespace kalvo
