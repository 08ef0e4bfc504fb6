/*
 * Scans a timeline's records once and notes where each frame ends, along with labels, streamed
 * sound and a weight. recordsBetween() later cuts the bytes for a span of frames out of the same
 * view, so the memory behind it must outlive the clip. Buttons take the same form, with one empty
 * frame and their parts held aside.
 */
#include "movie/format/ClipDefinition.h"

#include "movie/format/BitReader.h"
#include "movie/sound/StreamCollector.h"

#include <bitset>

namespace kalvo {

namespace {

constexpr int maxFrames = 0xffff;
constexpr qint64 weightOfClip = 100;
constexpr qint64 weightOfDepth = 20;

// Of two equal labels the first counts.
void addLabel(ClipDefinition& clip, const QString& label, qint64 frame) {
    if (!label.isEmpty() && frame <= maxFrames && clip.labels.size() < maxFrames &&
        !clip.labels.contains(label))
        clip.labels.insert(label, int(frame));
}

void readScenesAndLabels(ClipDefinition& clip, BitReader reader) {
    // Scenes and labels are two lists of the same shape, one behind the other, so the scenes must
    // be read to reach the labels.
    for (const bool areLabels : {false, true}) {
        for (quint32 left = reader.variableU32(); left > 0 && !reader.failed(); --left) {
            // The file counts frames from 0, the clip from 1; 64 bits keep the largest number from
            // wrapping to 0.
            const qint64 frame = qint64(reader.variableU32()) + 1;
            const QString name = reader.string();
            if (areLabels)
                addLabel(clip, name, frame);
        }
    }
}

}  // namespace

ClipDefinition ClipDefinition::fromRecords(QByteArrayView records, int declaredFrames, qreal frameRate) {
    ClipDefinition clip;
    clip.records = records;
    StreamCollector stream(frameRate);
    std::bitset<0x10000> depths;

    BitReader reader(records);
    qsizetype end = 0;
    while (clip.frameCount() < maxFrames) {
        const auto record = readRecord(reader);
        if (!record)
            break;
        end = reader.position();
        ++clip.weight;
        // Records before the first ShowFrame belong to frame 1, as a frame's end is noted only
        // when it closes.
        const int frame = clip.frameCount() + 1;

        switch (record->code) {
            case RecordCode::ShowFrame:
                clip.frameEnds.push_back(end);
                break;
            case RecordCode::FrameLabel:
                addLabel(clip, BitReader(record->body).string(), frame);
                break;
            case RecordCode::ScenesAndLabels:
                readScenesAndLabels(clip, BitReader(record->body));
                break;
            case RecordCode::StreamHead:
            case RecordCode::StreamHead2:
                stream.readHead(record->body);
                break;
            case RecordCode::StreamBlock:
                stream.addBlock(frame, record->body);
                break;
            case RecordCode::StartSound:
                clip.startsSounds = true;
                break;
            default:
                if (const auto depth = placedDepth(*record))
                    depths.set(*depth);
        }
    }

    // A last frame that was announced but never closed still counts.
    if (clip.frameEnds.empty() || (clip.frameCount() < declaredFrames && end > clip.frameEnds.back()))
        clip.frameEnds.push_back(end);
    clip.stream = stream.track();
    // Each record weighs 1 and a depth counts once however often it is used: 50 records on 3
    // depths weigh 50 + 100 + 60 = 210.
    clip.weight += weightOfClip + weightOfDepth * qint64(depths.count());
    return clip;
}

ClipDefinition ClipDefinition::fromButton(const Record& record) {
    ClipDefinition clip;
    // An end at 0 makes recordsBetween(0, 1) empty rather than out of range.
    clip.frameEnds = {0};
    clip.fixedParts = readButton(record);
    clip.weight = weightOfClip + weightOfDepth * qint64(clip.fixedParts.size());
    return clip;
}

QByteArrayView ClipDefinition::recordsBetween(int after, int last) const {
    // The last frame must be at least 1. With ends at 10 and 30, going from 1 to 2 gives bytes 10
    // to 29, and from 0 to 2 all 30.
    const qsizetype start = after == 0 ? 0 : frameEnds[after - 1];
    return records.sliced(start, frameEnds[last - 1] - start);
}

}  // namespace kalvo
