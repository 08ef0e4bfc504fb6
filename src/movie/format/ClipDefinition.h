#pragma once

#include "movie/format/Placement.h"
#include "movie/sound/SoundTrack.h"

#include <QMap>

namespace kalvo {

// The timeline of a movie, a clip or a button as the file has it. Only the frames' limits are
// kept: their records are read again whenever a frame is built, so long movies stay small.
struct ClipDefinition {
    static ClipDefinition fromRecords(QByteArrayView records, int declaredFrames, qreal frameRate);
    static ClipDefinition fromButton(const Record& record);

    int frameCount() const { return int(frameEnds.size()); }
    // The records that lead from frame `after` (0 for an empty clip) to frame `last`.
    QByteArrayView recordsBetween(int after, int last) const;

    QByteArrayView records;
    std::vector<qsizetype> frameEnds;
    QMap<QString, int> labels;
    // There before the first frame: the parts of a button.
    Placements fixedParts;
    std::optional<SoundTrack> stream;
    bool startsSounds = false;
    // A measure of the memory and the work per jump that one instance can take.
    qint64 weight = 0;
};

}  // namespace kalvo
