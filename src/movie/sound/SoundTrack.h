#pragma once

#include <QByteArray>
#include <optional>
#include <vector>

namespace kalvo {

struct SoundFormat {
    enum class Coding { Pcm8, Pcm16, Adpcm, Mp3, Nellymoser };

    // From the byte that sound records and stream heads share; nothing for an unknown coding.
    static std::optional<SoundFormat> fromByte(quint8 byte);

    // How many samples the bytes hold. MP3 does not tell by its size.
    qint64 samplesIn(QByteArrayView bytes) const;
    // That many samples of this sound as samples of the sound output.
    qint64 toOutput(qint64 samples) const;

    Coding coding = Coding::Mp3;
    int rate = 44'100;
    int channels = 1;
};

struct SoundPacket {
    QByteArrayView bytes;
    qint64 start = 0;
    // The first of a row of packets that follow each other without a gap.
    bool opensRun = false;
};

// A sound as it lies in its file, undecoded. Times count samples of the sound output.
struct SoundTrack {
    static std::optional<SoundTrack> fromRecord(QByteArrayView body);
    static std::optional<SoundTrack> fromMp3File(const QByteArray& bytes);

    // Of a streamed sound, to the nearest whole number.
    int frameRate() const;

    SoundFormat format;
    std::vector<SoundPacket> packets;
    qint64 length = 0;
    // Of a streamed sound: how long one frame of its timeline lasts.
    qreal samplesPerFrame = 0;
    // Holds the packets' bytes where no movie does.
    QByteArray storage;
};

}  // namespace kalvo
