/*
 * Indexes the records of a movie by id, then builds clips, sounds, fonts and bitmaps from them
 * when first asked for and keeps the results. read() takes the file in, indexes it and builds the
 * main timeline, in that order. Lookups find the raw record through record() and fill a cache,
 * while box() works its answer out anew each time. Video frames and decoded bitmaps draw on one
 * shared budget of memory.
 */
#include "movie/format/Library.h"

#include "movie/format/BitReader.h"
#include "movie/format/Bitmaps.h"

namespace kalvo {
namespace {

constexpr qint64 maxReservedBytes = 512 << 20;
constexpr size_t maxFonts = 1024;
// What the index takes for one frame of a video.
constexpr qint64 videoFrameBytes = 64;

bool isFont(RecordCode code) {
    return code == RecordCode::Font || code == RecordCode::Font2 || code == RecordCode::Font3;
}

}  // namespace

Result<std::unique_ptr<Library>> Library::read(const QByteArray& bytes) {
    auto file = MovieFile::read(bytes);
    if (!file)
        return file.error();
    auto library = std::make_unique<Library>();
    library->m_file = std::move(*file);
    // The main timeline keeps a view of these records, so the file has to be in its lasting place
    // before they are read.
    const MovieFile& kept = library->m_file;
    if (!library->index(kept.records(), true))
        return Error{"a record runs past the end of the movie file"};
    library->m_main = ClipDefinition::fromRecords(kept.records(), kept.frameCount, kept.frameRate);
    return library;
}

bool Library::index(QByteArrayView records, bool isMainTimeline) {
    BitReader reader(records);
    // The loop stops both at a proper end and at damage; the reader's flag tells them apart.
    while (const auto record = readRecord(reader))
        index(*record, isMainTimeline);
    return !reader.failed();
}

void Library::index(const Record& record, bool isMainTimeline) {
    using enum RecordCode;
    BitReader reader(record.body);
    switch (record.code) {
        // clang-format off
        case Shape: case Shape2: case Shape3: case Shape4: case MorphShape: case MorphShape2:
        case Text: case Text2: case TextField: case Font: case Font2: case Font3:
        case JpegWithSharedTables: case Jpeg: case JpegWithAlpha: case JpegWithDeblocking:
        case Lossless: case LosslessWithAlpha: case Video: case Sound: case Button: case Button2: case Clip: {
            // clang-format on
            const quint16 id = reader.u16();
            // The first record with an id wins; a repeated one is dropped together with what lies
            // inside it.
            if (reader.failed() || !m_records.emplace(id, record).second)
                break;
            m_ids.push_back(id);
            // Fonts past the limit can still be had by id, but fontNamed() will not see them.
            if (isFont(record.code) && m_fontIds.size() < maxFonts)
                m_fontIds.push_back(id);
            // Video frames lie inside the clip that shows them.
            if (record.code == Clip && isMainTimeline) {
                // The inner call passes false, so the search goes one clip deep and no further.
                // Its result is not used: damage inside a clip does not reject the movie.
                reader.skip(2);
                index(reader.rest(), false);
            }
            break;
        }
        case VideoFrame:
            if (reserve(videoFrameBytes)) {
                auto& frames = m_videoFrames[reader.u16()];
                // Read in its own statement, because C++ does not fix the order of arguments and
                // rest() would take these bytes too.
                const int number = reader.u16();
                frames.emplace_hint(frames.end(), number, reader.rest());
            }
            break;
        case FontInfo:
        case FontInfo2:
            m_fontInfos.emplace(reader.u16(), record);
            break;
        case JpegTables:
            m_jpegTables = record.body;
            break;
        case BackgroundColor:
            m_backgroundColor = reader.rgb();
            break;
        // clang-format off
        case ShowFrame: case Place: case Place2: case Place3: case Remove: case Remove2: case FrameLabel:
        case ScenesAndLabels: case StartSound: case StreamHead: case StreamHead2: case StreamBlock:
        case FileAttributes:
            // clang-format on
            break;
        default:
            ++m_skipped[int(record.code)];
    }
}

const Record* Library::record(quint16 id) const {
    const auto found = m_records.find(id);
    return found == m_records.end() ? nullptr : &found->second;
}

QRectF Library::box(quint16 id, quint16 ratio) const {
    using enum RecordCode;
    const Record* found = record(id);
    if (!found)
        return {};
    BitReader reader(found->body);
    reader.skip(2);
    switch (found->code) {
        case Shape:
        case Shape2:
        case Shape3:
        case Shape4:
        case Text:
        case Text2:
            return reader.rect();
        case MorphShape:
        case MorphShape2: {
            const QRectF start = reader.rect();
            const QRectF end = reader.rect();
            // 0 gives the start box and 65535 the end box: at 13107, a fifth of the way, a width
            // going from 100 to 200 is 120.
            const qreal progress = ratio / 65535.0;
            return {start.topLeft() + (end.topLeft() - start.topLeft()) * progress,
                    start.size() + (end.size() - start.size()) * progress};
        }
        case Video: {
            reader.skip(2);
            const int width = reader.u16();
            return QRectF(0, 0, width, reader.u16());
        }
        default:
            return {};
    }
}

const ClipDefinition* Library::clip(quint16 id) {
    if (const auto known = m_clips.find(id); known != m_clips.end())
        return &known->second;
    const Record* found = record(id);
    if (!found)
        return nullptr;
    if (found->code == RecordCode::Button || found->code == RecordCode::Button2)
        return &(m_clips[id] = ClipDefinition::fromButton(*found));
    if (found->code != RecordCode::Clip)
        return nullptr;
    BitReader reader(found->body);
    reader.skip(2);
    const int frames = reader.u16();
    return &(m_clips[id] = ClipDefinition::fromRecords(reader.rest(), frames, m_file.frameRate));
}

const SoundTrack* Library::sound(quint16 id) {
    const Record* found = record(id);
    if (!found || found->code != RecordCode::Sound)
        return nullptr;
    // The entry is made before decoding and stays if that fails, so a damaged sound is tried only
    // once.
    const auto [entry, isNew] = m_sounds.try_emplace(id);
    if (isNew)
        entry->second = SoundTrack::fromRecord(found->body);
    return entry->second ? &*entry->second : nullptr;
}

Font* Library::font(quint16 id) {
    const Record* found = record(id);
    if (!found || !isFont(found->code))
        return nullptr;
    const auto info = m_fontInfos.find(id);
    // try_emplace() builds the font only when the id is new; later calls get the same object.
    return &m_fonts.try_emplace(id, *this, *found, info == m_fontInfos.end() ? nullptr : &info->second)
                .first->second;
}

Font* Library::fontNamed(const QString& name, bool bold, bool italic) {
    Font* best = nullptr;
    for (const quint16 id : m_fontIds) {
        Font* each = font(id);
        // The first font of that name with glyphs is the fallback. One whose bold and italic both
        // match replaces it, and a later match replaces an earlier one.
        if (each->name() == name && each->hasGlyphs() &&
            (!best || (each->isBold() == bold && each->isItalic() == italic)))
            best = each;
    }
    return best;
}

QImage Library::bitmap(quint16 id) {
    const auto [entry, isNew] = m_bitmaps.try_emplace(id);
    // reserve(0) asks whether the budget is already overdrawn. The size is charged only after
    // decoding, when it is known, and a bitmap refused once stays null in the cache.
    if (const Record* found = record(id); isNew && found && reserve(0)) {
        entry->second = readBitmap(*found, m_jpegTables);
        reserve(entry->second.sizeInBytes());
    }
    return entry->second;
}

bool Library::reserve(qint64 bytes) {
    // The amount is added even when the answer is no, and nothing here gives it back, so bitmaps
    // asked for after that are refused as well.
    m_reservedBytes += bytes;
    return m_reservedBytes <= maxReservedBytes;
}

}  // namespace kalvo
