#pragma once

#include <QImage>
#include <unordered_map>

#include "movie/format/ClipDefinition.h"
#include "movie/format/MovieFile.h"
#include "movie/text/Font.h"

namespace kalvo {

// Everything that a movie file defines, by id. Opening a file only notes where each definition
// lies; it is read when first asked for. An unknown id, or one of another kind, gives null.
class Library {
public:
    static Result<std::unique_ptr<Library>> read(const QByteArray& bytes);

    const MovieFile& file() const { return m_file; }
    QColor backgroundColor() const { return m_backgroundColor; }
    const ClipDefinition& main() const { return m_main; }
    // In the order of the file.
    const std::vector<quint16>& ids() const { return m_ids; }
    // How many records of each code were passed over.
    const std::map<int, int>& skippedRecords() const { return m_skipped; }

    const Record* record(quint16 id) const;
    // Of a shape, a morph, a static text or a video, as its record states it.
    QRectF box(quint16 id, quint16 ratio) const;
    // Also for buttons.
    const ClipDefinition* clip(quint16 id);
    const SoundTrack* sound(quint16 id);
    Font* font(quint16 id);
    // One that has glyphs, in the wanted style if there is a choice.
    Font* fontNamed(const QString& name, bool bold, bool italic);
    QImage bitmap(quint16 id);
    // By frame number.
    const std::map<int, QByteArrayView>& videoFrames(quint16 id) { return m_videoFrames[id]; }

    // Counts decoded data against the movie's allowance; false when that is used up.
    bool reserve(qint64 bytes);

private:
    bool index(QByteArrayView records, bool isMainTimeline);
    void index(const Record& record, bool isMainTimeline);

    MovieFile m_file;
    QColor m_backgroundColor = Qt::white;
    ClipDefinition m_main;
    QByteArrayView m_jpegTables;
    std::unordered_map<quint16, Record> m_records;
    std::vector<quint16> m_ids;
    std::vector<quint16> m_fontIds;
    std::map<quint16, Record> m_fontInfos;
    std::map<quint16, std::map<int, QByteArrayView>> m_videoFrames;
    std::map<int, int> m_skipped;

    std::map<quint16, ClipDefinition> m_clips;
    std::map<quint16, std::optional<SoundTrack>> m_sounds;
    std::map<quint16, Font> m_fonts;
    std::map<quint16, QImage> m_bitmaps;
    qint64 m_reservedBytes = 0;
};

}  // namespace kalvo
