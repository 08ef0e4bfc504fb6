#include "movie/paint/DrawingCache.h"

#include "movie/format/Library.h"
#include "movie/format/Video.h"
#include "movie/paint/ShapeDrawing.h"
#include "movie/text/StaticText.h"

namespace kalvo {
namespace {

constexpr qsizetype maxPassingBytes = 8 << 20;
constexpr qsizetype maxOpenVideos = 8;

}  // namespace

DrawingCache::DrawingCache(Library& library)
    : m_library(library), m_passing(maxPassingBytes), m_videos(maxOpenVideos) {}

DrawingCache::~DrawingCache() = default;

std::shared_ptr<const Drawing> DrawingCache::drawing(quint16 id, quint16 ratio) {
    const Record* record = m_library.record(id);
    switch (record ? record->code : RecordCode::End) {
        case RecordCode::Shape:
        case RecordCode::Shape2:
        case RecordCode::Shape3:
        case RecordCode::Shape4:
        case RecordCode::Text:
        case RecordCode::Text2:
            return lasting(id, *record);
        case RecordCode::MorphShape:
        case RecordCode::MorphShape2:
        case RecordCode::Video:
            return passing(id, ratio, *record);
        default:
            return nullptr;
    }
}

DrawingCache::Shared DrawingCache::lasting(quint16 id, const Record& record) {
    Shared& drawing = m_lasting[id];
    if (!drawing && m_library.reserve(0)) {
        const bool isText = record.code == RecordCode::Text || record.code == RecordCode::Text2;
        drawing = std::make_shared<Drawing>(isText ? drawStaticText(record, m_library)
                                                   : drawOutline(readShape(record), m_library));
        m_library.reserve(drawing->bytesHeld());
    }
    return drawing;
}

DrawingCache::Shared DrawingCache::passing(quint16 id, quint16 ratio, const Record& record) {
    if (const Shared* known = m_passing.object({id, ratio}))
        return *known;

    Shared drawing;
    if (record.code == RecordCode::Video) {
        if (!m_videos.contains(id))
            m_videos.insert(id, new Video(record, m_library.videoFrames(id)));
        drawing =
            std::make_shared<Drawing>(drawPicture(m_videos[id]->picture(ratio), m_library.box(id, ratio)));
    } else {
        drawing = std::make_shared<Drawing>(drawOutline(readMorphShape(record, ratio / 65535.0), m_library));
    }
    m_passing.insert({id, ratio}, new Shared(drawing),
                     std::clamp<qint64>(drawing->bytesHeld(), 1000, maxPassingBytes));
    return drawing;
}

}  // namespace kalvo
