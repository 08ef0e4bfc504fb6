#include "movie/MovieCanvas.h"

#include "movie/Movie.h"
#include "movie/paint/Filters.h"
#include "movie/paint/SceneBuilder.h"
#include "movie/paint/ScenePainter.h"

namespace kalvo {
namespace {

using Marks = QHash<size_t, QRect>;

// Beyond this many patches, painting everything once is quicker.
constexpr size_t maxPatches = 100;

size_t hashOf(const Filter& filter, size_t seed) {
    return qHashMulti(qHashRange(filter.matrix.begin(), filter.matrix.end(), seed), int(filter.kind),
                      filter.blur.width(), filter.blur.height(), filter.passes, filter.color.rgba(),
                      filter.offset.x(), filter.offset.y(), filter.strength, filter.inner, filter.knockout,
                      filter.showsSource);
}

// `effects` stands for what the groups around the item do to it, and `reach` is how far they
// spread it.
void mark(const SceneItem& item, size_t effects, int reach, Marks& marks) {
    if (item.drawing) {
        marks.insert(qHashMulti(effects, item.look),
                     item.area.toAlignedRect().adjusted(-reach, -reach, reach, reach));
        return;
    }
    if (!item.mask.empty() || !item.filters.empty() || item.blend != BlendMode::Normal) {
        effects = qHashMulti(effects, item.color, int(item.blend), item.mask.size());
        for (const Filter& filter : item.filters)
            effects = hashOf(filter, effects);
        reach += reachOf(item.filters);
    }
    // This mode also clears the pixels of its area that it leaves empty.
    if (item.blend == BlendMode::Alpha) {
        const QRect area = item.area.toAlignedRect().adjusted(-reach, -reach, reach, reach);
        marks.insert(qHashMulti(effects, area), area);
    }
    for (const SceneItem& child : item.children)
        mark(child, effects, reach, marks);
    for (const SceneItem& child : item.mask)
        mark(child, ~effects, reach, marks);
}

// Patches that overlap become one, so that no pixel is painted twice.
void addPatch(std::vector<QRect>& patches, QRect patch) {
    const auto overlaps = [&patch](const QRect& other) { return other.intersects(patch); };
    for (auto other = std::ranges::find_if(patches, overlaps); other != patches.end();
         other = std::ranges::find_if(patches, overlaps)) {
        patch |= *other;
        patches.erase(other);
    }
    if (!patch.isEmpty())
        patches.push_back(patch);
}

std::vector<QRect> differences(const Marks& before, const Marks& after, const QRect& whole) {
    std::vector<QRect> patches;
    for (const auto& [these, others] : {std::pair(&before, &after), std::pair(&after, &before)}) {
        for (const auto& [key, area] : these->asKeyValueRange()) {
            if (!others->contains(key))
                addPatch(patches, area & whole);
            if (patches.size() > maxPatches)
                return {whole};
        }
    }
    return patches;
}

}  // namespace

bool MovieCanvas::update(const Movie& movie, const QTransform& transform, const QRect& area) {
    const auto sceneOnImage = [&] {
        return SceneBuilder::forPainting(
            movie, transform * QTransform::fromTranslate(-m_imageArea.x(), -m_imageArea.y()));
    };
    SceneItem scene = sceneOnImage();
    const QRect shown = scene.area.toAlignedRect().translated(m_imageArea.topLeft());
    const QRect needed = shown & area;
    if (needed.isEmpty()) {
        const bool hadPicture = !m_image.isNull();
        clear();
        return hadPicture;
    }

    const bool startsAfresh = transform != m_transform || !m_imageArea.contains(needed);
    if (startsAfresh) {
        // With room to spare when the movie is growing or being dragged, as that will go on.
        const int spare =
            transform == m_transform && !m_image.isNull() ? std::max(needed.width(), needed.height()) / 4 : 0;
        const QMargins margins(spare, spare, spare, spare);
        m_imageArea = area.contains(shown) ? (needed + margins) & area : (needed + margins) & (shown | area);
        m_transform = transform;
        m_image = QImage(m_imageArea.size(), QImage::Format_ARGB32_Premultiplied);
        if (m_image.isNull()) {
            clear();
            return true;
        }
        m_stills = {};
        scene = sceneOnImage();
    }

    Marks marks;
    mark(scene, 0, 0, marks);
    const auto patches =
        startsAfresh ? std::vector{m_image.rect()} : differences(m_painted, marks, m_image.rect());
    m_painted = std::move(marks);
    m_repainted = {};

    for (const QRect& patch : patches) {
        m_repainted += patch;
        for (int y = patch.top(); y <= patch.bottom(); ++y)
            std::fill_n(reinterpret_cast<QRgb*>(m_image.scanLine(y)) + patch.left(), patch.width(), 0);
    }
    m_stills.nextFrame(scene);
    ScenePainter(&m_stills).paint(scene, m_image, patches);
    return !patches.empty();
}

void MovieCanvas::clear() {
    *this = {};
}

}  // namespace kalvo
