#pragma once

#include <QCache>
#include <map>
#include <memory>

#include "movie/format/Record.h"

namespace kalvo {

class Drawing;
class Library;
class Video;

// The drawings of a movie's shapes, morphs, static texts and videos, each made when first shown.
class DrawingCache {
public:
    explicit DrawingCache(Library& library);
    ~DrawingCache();

    // Null when the id is nothing of that kind, or the movie has used up its memory.
    std::shared_ptr<const Drawing> drawing(quint16 id, quint16 ratio);

private:
    using Shared = std::shared_ptr<const Drawing>;

    Shared lasting(quint16 id, const Record& record);
    Shared passing(quint16 id, quint16 ratio, const Record& record);

    Library& m_library;
    std::map<quint16, Shared> m_lasting;
    // States of morphs and videos, of which only the latest are kept.
    QCache<std::pair<quint16, quint16>, Shared> m_passing;
    QCache<quint16, Video> m_videos;
};

}  // namespace kalvo
