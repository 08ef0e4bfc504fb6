#include "platform/SoundOutput.h"

#include <QAudioSink>
#include <QMediaDevices>
#include <algorithm>
#include <cstring>
#include <vector>

namespace kalvo {
namespace {

class DeviceChannel : public SoundChannel, private QIODevice {
public:
    DeviceChannel(const QAudioDevice& device, SoundSource& source)
        : m_source(source), m_sink(device, format()) {
        open(ReadOnly | Unbuffered);
        m_sink.start(this);
    }

    // Without the reset, what is buffered would still be played.
    ~DeviceChannel() override { m_sink.reset(); }

    std::optional<qint64> samplesHeard() const override {
        if (m_sink.state() == QAudio::StoppedState)
            return std::nullopt;
        return m_sink.processedUSecs() * soundSampleRate / 1'000'000;
    }

private:
    static QAudioFormat format() {
        QAudioFormat format;
        format.setSampleRate(soundSampleRate);
        format.setChannelCount(2);
        format.setSampleFormat(QAudioFormat::Int16);
        return format;
    }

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

    SoundSource& m_source;
    std::vector<SoundSample> m_samples;
    qint64 m_silenceAdded = 0;
    QAudioSink m_sink;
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
