#include <QDataStream>
#include <QSaveFile>

#include "OpenFile.h"
#include "ToolCommands.h"
#include "movie/format/Library.h"
#include "movie/sound/TrackReader.h"

namespace kalvo {
namespace {

constexpr quint32 headerBytes = 36;
constexpr quint16 bytesPerSample = sizeof(SoundSample);

void writeWaveHeader(QDataStream& out, quint32 dataBytes) {
    constexpr quint16 plainSamples = 1;
    constexpr quint16 channels = 2;
    constexpr quint16 bitsPerValue = 16;
    out.writeRawData("RIFF", 4);
    out << headerBytes + dataBytes;
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << plainSamples << channels << quint32(soundSampleRate)
        << quint32(soundSampleRate * bytesPerSample) << bytesPerSample << bitsPerValue;
    out.writeRawData("data", 4);
    out << dataBytes;
}

}  // namespace

Status soundCommand(const QString& path, const QCommandLineParser& options) {
    const auto library = openFile(path, &Library::read);
    if (!library)
        return library.error();
    const auto& track = (*library)->main().stream;
    if (!track || track->length <= 0)
        return Error{path + ": its main timeline has no streamed sound"};
    if (track->length * bytesPerSample > std::numeric_limits<quint32>::max() - headerBytes)
        return Error{path + ": its sound is too long for a WAV file"};

    QSaveFile file(options.value("output"));
    if (!file.open(QIODevice::WriteOnly))
        return Error{"cannot write " + file.fileName()};
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    writeWaveHeader(out, quint32(track->length * bytesPerSample));

    TrackReader reader(*track, 0);
    for (qint64 left = track->length; left > 0; left -= soundSampleRate) {
        std::vector<SoundSample> samples(std::min<qint64>(left, soundSampleRate));
        reader.read(samples);
        for (const SoundSample& sample : samples)
            out << sample.left << sample.right;
    }
    if (!file.commit())
        return Error{"cannot write " + file.fileName()};
    return Done{};
}

}  // namespace kalvo
