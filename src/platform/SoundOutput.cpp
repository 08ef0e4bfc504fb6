#include "platform/SoundOutput.h"

#include <QAudioSink>
#include <QMediaDevices>
#include <algorithm>
#include <cstring>
#include <vector>

namespace kalvo {
namespace {

QAudioFormat soundFormat() {
    QAudioFormat format;
    format.setSampleRate(soundSampleRate);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

// What a sink reads from. It belongs to the sink, and gives nothing once it is closed.
class Feed : public QIODevice {
public:
    Feed(QAudioSink& sink, SoundSource& source) : QIODevice(&sink), m_sink(sink), m_source(source) {
        open(ReadOnly | Unbuffered);
    }

private:
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return soundSampleRate * sizeof(SoundSample); }
    qint64 writeData(const char*, qint64) override { return -1; }

    // A second of silence follows the sound, so that stopping the sink never cuts off its end.
    qint64 readData(char* data, qint64 maxSize) override {
        m_samples.assign(maxSize / sizeof(SoundSample), {});
        if (m_samples.empty())
            return 0;
        m_silenceAdded += std::ssize(m_samples) - m_source.read(m_samples);
        if (m_silenceAdded > soundSampleRate)
            QMetaObject::invokeMethod(&m_sink, &QAudioSink::stop, Qt::QueuedConnection);
        const size_t size = m_samples.size() * sizeof(SoundSample);
        std::memcpy(data, m_samples.data(), size);
        return qint64(size);
    }

    QAudioSink& m_sink;
    SoundSource& m_source;
    std::vector<SoundSample> m_samples;
    qint64 m_silenceAdded = 0;
};

class DeviceChannel : public SoundChannel {
public:
    DeviceChannel(const QAudioDevice& device, SoundSource& source)
        : m_sink(new QAudioSink(device, soundFormat())), m_feed(new Feed(*m_sink, source)) {
        m_sink->start(m_feed);
    }

    ~DeviceChannel() override {
        // Without the reset, what is buffered would still be played.
        m_sink->reset();
        m_feed->close();
        // A sink's destructor runs the event loop, which would tick the movie that is being changed or
        // deleted.
        m_sink->deleteLater();
    }

    std::optional<qint64> samplesHeard() const override {
        if (m_sink->state() == QAudio::StoppedState)
            return std::nullopt;
        return m_sink->processedUSecs() * soundSampleRate / 1'000'000;
    }

private:
    QAudioSink* m_sink;
    Feed* m_feed;
};

class DeviceOutput : public SoundOutput {
    void prepare() override { QMediaDevices::defaultAudioOutput(); }

    std::unique_ptr<SoundChannel> play(SoundSource& source) override {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull())
            return nullptr;
        return std::make_unique<DeviceChannel>(device, source);
    }
};

}  // namespace

SoundOutput& SoundOutput::standard() {
    static DeviceOutput output;
    return output;
}

}  // namespace kalvo
