/*
 * Keeps pictures only for drawings whose look was already present in the frame before, so one that
 * changes at every frame is never stored. Each frame builds the table anew, children before
 * parents, within a limit of pixels.
 */
#include "movie/paint/Stills.h"

namespace kalvo {
namespace {

constexpr qreal maxPixelsOfOne = 128 << 10;
constexpr qreal maxPixelsOfAll = 6 << 20;

}  // namespace

void Stills::nextFrame(const SceneItem& scene) {
    auto before = std::exchange(m_entries, {});
    qreal pixelsLeft = maxPixelsOfAll;
    takeOver(scene, before, pixelsLeft);
}

void Stills::takeOver(const SceneItem& item, QHash<size_t, Entry>& before, qreal& pixelsLeft) {
    for (const SceneItem& child : item.children)
        takeOver(child, before, pixelsLeft);

    const qreal pixels = item.area.width() * item.area.height();
    if (!item.drawing || pixels > std::min(maxPixelsOfOne, pixelsLeft))
        return;
    // A new look gets an entry that isn't kept yet; the next frame finds it in `before`.
    Entry& entry = m_entries[item.look];
    if (const auto known = before.find(item.look); known != before.end()) {
        entry = {true, known->picture};
        pixelsLeft -= pixels;
    }
}

QImage* Stills::pictureOf(const SceneItem& item) {
    const auto entry = m_entries.find(item.look);
    return entry != m_entries.end() && entry->isKept ? &entry->picture : nullptr;
}

}  // namespace kalvo
