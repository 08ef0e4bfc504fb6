#include "movie/paint/SceneBuilder.h"

#include <climits>

#include "movie/Clip.h"
#include "movie/TextField.h"
#include "movie/paint/Drawing.h"
#include "movie/paint/Filters.h"
#include "movie/tree/DisplayList.h"
#include "movie/tree/MovieContext.h"

namespace kalvo {
namespace {

constexpr int maxMaskNesting = 32;
constexpr qint64 maxBytesHeld = 512 << 20;

// Further out than this, coordinates no longer fit the numbers that painting works with.
bool isWithinReach(const QRectF& area) {
    constexpr qreal limit = 4e6;
    return area.left() > -limit && area.top() > -limit && area.right() < limit && area.bottom() < limit;
}

QRectF grown(const QRectF& rect, qreal margin) {
    return rect.isEmpty() ? rect : rect.adjusted(-margin, -margin, margin, margin);
}

}  // namespace

SceneItem SceneBuilder::forPainting(const Clip& movie, const QTransform& transform) {
    return SceneBuilder(Purpose::Painting, lineScaleOf(transform)).root(movie, transform);
}

SceneItem SceneBuilder::measure(const Clip& clip) {
    return SceneBuilder(Purpose::Measuring, 1).contentOf(clip, {clip.toMovie()});
}

SceneItem SceneBuilder::forPresses(const Clip& movie) {
    return SceneBuilder(Purpose::Presses, 1).root(movie, {});
}

template <typename MakeContent>
SceneItem SceneBuilder::placed(const Placement& placement, Surroundings around, MakeContent makeContent) {
    if ((!placement.visible && !around.inMask) || (placement.hitAreaOnly && m_purpose != Purpose::Presses))
        return {};
    around.matrix = placement.matrix * around.matrix;
    if (m_purpose != Purpose::Painting || around.inMask)
        return makeContent(around);

    const ColorTransform color = placement.color.then(around.color);
    if (color.hidesEverything())
        return {};
    around.color = placement.filters.empty() ? color : ColorTransform();
    SceneItem content = makeContent(around);
    if (content.area.isEmpty() || (placement.filters.empty() && placement.blend == BlendMode::Normal))
        return content;

    SceneItem layer{.blend = placement.blend};
    for (const Filter& filter : placement.filters) {
        layer.filters.push_back(scaled(filter, m_zoom));
        layer.color = color;
    }
    layer.area = grown(content.area, reachOf(layer.filters));
    layer.children.push_back(std::move(content));
    return layer;
}

template <typename MakeDrawing>
SceneItem SceneBuilder::leaf(const QRectF& box, const Surroundings& around, MakeDrawing makeDrawing) {
    SceneItem item{.area = around.matrix.mapRect(box),
                   .color = around.color,
                   .matrix = around.matrix,
                   .box = box,

                   .zoom = m_zoom};
    if (m_purpose == Purpose::Painting) {
        item.drawing = m_bytesHeld < maxBytesHeld ? makeDrawing() : nullptr;
        if (!item.drawing)
            return {};
        if (!m_drawingsHeld.contains(item.drawing->serial())) {
            m_drawingsHeld.insert(item.drawing->serial());
            m_bytesHeld += item.drawing->bytesHeld();
        }
        item.look = qHashMulti(around.identity, item.drawing->serial(), item.matrix, item.color);
        constexpr qreal softEdge = 1.5;
        const qreal lineReach = item.drawing->lineReach() * std::max(lineScaleOf(item.matrix), m_zoom);
        item.area = grown(item.matrix.mapRect(item.drawing->extent()), lineReach + softEdge);
    }
    return isWithinReach(item.area) ? item : SceneItem();
}

SceneItem SceneBuilder::root(const Clip& movie, const QTransform& transform) {
    return placed(movie.overridden({}), {transform},
                  [&](const Surroundings& around) { return contentOf(movie, around); });
}

SceneItem SceneBuilder::contentOf(const Clip& clip, const Surroundings& around) {
    auto next = clip.m_displayList->placements().begin();
    SceneItem content = groupOf(clip, next, INT_MAX, around);
    content.clip = const_cast<Clip*>(&clip);
    return content;
}

SceneItem SceneBuilder::groupOf(const Clip& clip, Placements::const_iterator& next, int lastDepth,
                                Surroundings around) {
    SceneItem group;
    while (next != clip.m_displayList->placements().end() && next->first <= lastDepth) {
        const auto& [depth, placement] = *next++;
        SceneItem item;
        if (placement.maskedDepth == 0) {
            item = itemAt(clip, depth, placement, around);
        } else if (around.maskNesting < maxMaskNesting) {
            Surroundings inner = around;
            ++inner.maskNesting;
            item = groupOf(clip, next, std::min(placement.maskedDepth, lastDepth), inner);
            inner.inMask = true;
            inner.color = {};
            item.mask.push_back(itemAt(clip, depth, placement, inner));
            item.area &= item.mask.front().area;
        }
        if (!item.area.isEmpty()) {
            group.area |= item.area;
            group.children.push_back(std::move(item));
        }
    }
    return group;
}

SceneItem SceneBuilder::itemAt(const Clip& holder, int depth, const Placement& placement,
                               Surroundings around) {
    around.identity = qHashMulti(around.identity, depth);
    const auto& children = holder.m_displayList->children();
    const auto child = children.find(depth);
    if (child == children.end()) {
        MovieContext& context = holder.context();
        return placed(placement, around, [&](const Surroundings& inner) {
            return leaf(context.library->box(placement.characterId, placement.ratio), inner,
                        [&] { return context.drawings.drawing(placement.characterId, placement.ratio); });
        });
    }
    if (const Clip* clip = child->second.clip.get()) {
        return placed(clip->overridden(placement), around,
                      [&](const Surroundings& inner) { return contentOf(*clip, inner); });
    }
    const TextField& field = *child->second.textField;
    if (!field.isVisible())
        return {};
    return placed(placement, around, [&](const Surroundings& inner) {
        return leaf(field.box(), inner, [&] { return field.drawing(); });
    });
}

}  // namespace kalvo
