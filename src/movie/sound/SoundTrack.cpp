/*
 * Cuts sound data into packets for a decoder, without decoding it. The two factories of SoundTrack
 * read a header, then addMp3Frames or addPackets fills in the packets and gives the number of
 * samples, from which the length follows. Packets are views into the caller's bytes, or into the
 * track's storage for ADPCM and MP3 files, so these bytes must stay alive and unchanged as long as
 * the track.
 */
#include "movie/sound/SoundTrack.h"

#include <algorithm>

#include "movie/format/BitReader.h"
#include "platform/SoundOutput.h"

namespace kalvo {
namespace {

using Coding = SoundFormat::Coding;

// ADPCM comes in groups: per channel a first sample of 22 bits, then 4095 codes.
constexpr qint64 adpcmGroupSamples = 4096;
constexpr int adpcmFirstSampleBits = 22;

int adpcmCodeBits(QByteArrayView bytes) {
    return int(BitReader(bytes).bits(2)) + 2;
}

// Mono with 4-bit codes gives 22 + 4095 * 4 = 16402 bits, stereo twice that.
qint64 adpcmGroupBits(int codeBits, int channels) {
    return channels * (adpcmFirstSampleBits + (adpcmGroupSamples - 1) * codeBits);
}

// Groups do not start on whole bytes, so each is copied out behind a header of its own.
// Gives the size of one such packet.
qsizetype repackAdpcm(QByteArrayView bytes, int channels, QByteArray& out) {
    const int codeBits = adpcmCodeBits(bytes);
    const qint64 groupBits = adpcmGroupBits(codeBits, channels);
    BitReader reader(bytes);
    reader.bits(2);
    while (reader.remainingBits() >= adpcmFirstSampleBits * channels) {
        qint64 left = std::min<qint64>(groupBits, reader.remainingBits()) - 6;
        // The first byte takes the 2 bits of code size and 6 bits of the group. The last one is
        // filled up with zero bits.
        out.append(char((codeBits - 2) << 6 | reader.bits(6)));
        for (; left > 0; left -= 8) {
            const int count = int(std::min<qint64>(left, 8));
            out.append(char(reader.bits(count) << (8 - count)));
        }
    }
    // Mono with 4-bit codes: (2 + 16402 + 7) / 8 = 2051 bytes.
    return (2 + groupBits + 7) / 8;
}

struct Mp3Frame {
    SoundFormat format;
    qsizetype size = 0;
    int samples = 0;
};

std::optional<Mp3Frame> mp3FrameAt(QByteArrayView bytes) {
    static constexpr int rates[] = {44'100, 48'000, 32'000};
    static constexpr int fullKilobits[] = {0,   32,  40,  48,  56,  64,  80,  96,
                                           112, 128, 160, 192, 224, 256, 320, 0};
    static constexpr int lowKilobits[] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
    enum Version { Quarter = 0, Reserved = 1, Half = 2, Full = 3 };
    constexpr int layerThree = 1;

    BitReader header(bytes);
    const bool inStep = header.bits(11) == 0x7ff;
    const int version = int(header.bits(2));
    const int layer = int(header.bits(3)) >> 1;
    const int kilobits = (version == Full ? fullKilobits : lowKilobits)[header.bits(4)];
    const int rateIndex = int(header.bits(2));
    const int padding = int(header.bits(2)) >> 1;
    const int channels = header.bits(2) == 3 ? 1 : 2;
    // This must come before the lookup of the rate, as the table has no entry for index 3.
    if (!inStep || version == Reserved || layer != layerThree || kilobits == 0 || rateIndex == 3)
        return std::nullopt;
    const int rate = rates[rateIndex] >> (version == Full ? 0 : version == Half ? 1 : 2);
    const int samples = version == Full ? 1152 : 576;
    // At 128 kilobits and 44100 Hz: 144 * 128 * 1000 / 44100 = 417 bytes, 418 with padding.
    return Mp3Frame{{Coding::Mp3, rate, channels}, samples / 8 * kilobits * 1000 / rate + padding, samples};
}

// One packet per frame. Gives the number of samples found.
qint64 addMp3Frames(SoundTrack& track, QByteArrayView bytes, qint64 leadIn) {
    qint64 samples = 0;
    for (qsizetype at = 0; at < bytes.size();) {
        const auto frame = mp3FrameAt(bytes.sliced(at));
        // Stray bytes are stepped over one by one until a header fits. A frame cut off by the end
        // is left out.
        if (!frame || frame->size > bytes.size() - at) {
            ++at;
            continue;
        }
        if (samples == 0)
            track.format = frame->format;
        // The lead-in lies before time 0: if it is 1000 samples, frames of 1152 start at -1000,
        // 152 and so on, before conversion.
        track.packets.push_back(
            {bytes.sliced(at, frame->size), track.format.toOutput(samples - leadIn), samples == 0});
        samples += frame->samples;
        at += frame->size;
    }
    return samples - leadIn;
}

qint64 addPackets(SoundTrack& track, QByteArrayView bytes) {
    // This is a whole number of PCM samples and of 64-byte Nellymoser blocks, so no packet cuts
    // one in two.
    qsizetype packetSize = 4096;
    if (track.format.coding == Coding::Adpcm) {
        packetSize = repackAdpcm(bytes, track.format.channels, track.storage);
        bytes = track.storage;
    }
    qint64 samples = 0;
    for (qsizetype at = 0; at < bytes.size(); at += packetSize) {
        const QByteArrayView packet = bytes.sliced(at, std::min(packetSize, bytes.size() - at));
        track.packets.push_back({packet, track.format.toOutput(samples), at == 0});
        samples += track.format.samplesIn(packet);
    }
    return samples;
}

}  // namespace

std::optional<SoundFormat> SoundFormat::fromByte(quint8 byte) {
    static constexpr int rates[] = {5512, 11'025, 22'050, 44'100};
    // For 0x2f the high four bits give 2, which is MP3, the next two give rate 3, 44100 Hz, and
    // the lowest means stereo.
    const int rate = rates[byte >> 2 & 3];
    const int channels = (byte & 1) + 1;
    switch (byte >> 4) {
        case 0:
        case 3:
            return SoundFormat{byte & 2 ? Coding::Pcm16 : Coding::Pcm8, rate, channels};
        case 1:
            return SoundFormat{Coding::Adpcm, rate, channels};
        case 2:
            return SoundFormat{Coding::Mp3, rate, channels};
        // These two have a fixed rate, so the rate bits are not used.
        case 4:
            return SoundFormat{Coding::Nellymoser, 16'000, 1};
        case 5:
            return SoundFormat{Coding::Nellymoser, 8000, 1};
        case 6:
            return SoundFormat{Coding::Nellymoser, rate, 1};
        default:
            return std::nullopt;
    }
}

qint64 SoundFormat::samplesIn(QByteArrayView bytes) const {
    if (coding == Coding::Nellymoser)
        return bytes.size() / 64 * 256;
    if (coding != Coding::Adpcm)
        return bytes.size() / channels / (coding == Coding::Pcm16 ? 2 : 1);

    const int codeBits = adpcmCodeBits(bytes);
    const qint64 groupBits = adpcmGroupBits(codeBits, channels);
    const qint64 bits = std::max<qint64>(0, bytes.size() * 8 - 2);
    // Per channel, what is left after the whole groups. 100 bytes of mono with 4-bit codes leave
    // 798 - 22 = 776 bits, so 1 + 776 / 4 = 195 samples. A few bits of padding fall below zero and
    // count as none.
    const qint64 lastCodeBits = bits % groupBits / channels - adpcmFirstSampleBits;
    return bits / groupBits * adpcmGroupSamples + (lastCodeBits < 0 ? 0 : 1 + lastCodeBits / codeBits);
}

qint64 SoundFormat::toOutput(qint64 samples) const {
    // Convert a running total, not the length of each packet, or the rounding errors add up.
    return samples * soundSampleRate / rate;
}

int SoundTrack::frameRate() const {
    return qRound(soundSampleRate / samplesPerFrame);
}

std::optional<SoundTrack> SoundTrack::fromRecord(QByteArrayView body) {
    BitReader reader(body);
    reader.skip(2);
    const auto format = SoundFormat::fromByte(reader.u8());
    const qint64 statedSamples = reader.u32();
    if (!format)
        return std::nullopt;

    SoundTrack track{*format};
    const bool isMp3 = format->coding == Coding::Mp3;
    const qint64 leadIn = isMp3 ? std::max<int>(0, reader.s16()) : 0;
    const qint64 samples =
        isMp3 ? addMp3Frames(track, reader.rest(), leadIn) : addPackets(track, reader.rest());
    // The track's format counts here, as addMp3Frames takes it from the first frame and not from
    // the record.
    track.length = track.format.toOutput(std::min(samples, statedSamples));
    return track.length > 0 ? std::optional(std::move(track)) : std::nullopt;
}

std::optional<SoundTrack> SoundTrack::fromMp3File(const QByteArray& bytes) {
    SoundTrack track{.storage = bytes};
    BitReader reader(track.storage);
    // The tag's size is four bytes of 7 bits: 0, 0, 2, 1 means 2 * 128 + 1 = 257. Without a tag
    // the file must open with a frame, while after one the first frame is searched for.
    if (bytes.startsWith("ID3")) {
        reader.skip(6);
        qsizetype tagSize = 0;
        for (int i = 0; i < 4; ++i)
            tagSize = tagSize << 7 | (reader.u8() & 0x7f);
        reader.skip(tagSize);
    } else if (!mp3FrameAt(bytes)) {
        return std::nullopt;
    }
    const qint64 samples = addMp3Frames(track, reader.rest(), 0);
    track.length = track.format.toOutput(samples);
    return track.length > 0 ? std::optional(std::move(track)) : std::nullopt;
}

}  // namespace kalvo
