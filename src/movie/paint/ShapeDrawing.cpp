/*
 * Turns an outline's loose edges into painter paths and gathers them as the parts of a Drawing.
 * For each layer the edges are grouped by style: fills become closed paths, lines become open
 * ones, and borders between two opaque fills also yield seams. Seams are added first, then fills,
 * then lines. Those parts go through addPart, which fetches their bitmaps and stops adding once
 * the drawing holds too much. Pictures and glyphs take shorter ways through the same helpers.
 */
#include "movie/paint/ShapeDrawing.h"

#include <algorithm>

#include "movie/format/BitReader.h"
#include "movie/format/Bitmaps.h"
#include "movie/format/Library.h"

namespace kalvo {
namespace {

using Role = DrawingPart::Role;
using EdgesByStyle = std::map<int, std::vector<Edge>>;

constexpr qint64 maxDrawingBytes = 256 << 20;

QPointF inPixels(QPoint twips) {
    return QPointF(twips) / twipsPerPixel;
}

void append(QPainterPath& path, const Edge& edge) {
    if (edge.curved)
        path.quadTo(inPixels(edge.control), inPixels(edge.to));
    else
        path.lineTo(inPixels(edge.to));
}

// Every edge is turned so that its fill lies on its right.
EdgesByStyle bordersOf(const OutlineLayer& layer) {
    // Style 0 stands for no fill. An edge from A to B with fill 1 on its left and 2 on its right
    // is stored as it is under 2, and turned, from B to A, under 1. With the same fill on both
    // sides it bounds nothing and is left out.
    EdgesByStyle borders;
    for (const Edge& edge : layer.edges) {
        if (edge.leftFill == edge.rightFill)
            continue;
        if (edge.rightFill)
            borders[edge.rightFill].push_back(edge);
        if (edge.leftFill)
            borders[edge.leftFill].push_back({edge.to, edge.control, edge.from, edge.curved});
    }
    return borders;
}

// The edges come in any order; each is followed by one that starts where it ends.
QPainterPath closedPath(std::vector<Edge> edges) {
    const auto key = [](QPoint point) { return std::pair(point.x(), point.y()); };
    const auto startOf = [key](const Edge& edge) { return key(edge.from); };
    // Edges that share a start now lie side by side, which the binary search in takeFrom needs.
    // The stable sort keeps them in their given order.
    std::ranges::stable_sort(edges, {}, startOf);
    // At the first of the edges that share a start: how many of them have been used.
    std::vector<size_t> used(edges.size());
    // Hands out each edge once, so every walk comes to an end. If two edges at index 4 and 5 share
    // a start, the first call gives 4 and the second 5; the third finds another start, or the end
    // of the list, and gives null.
    const auto takeFrom = [&](QPoint point) -> const Edge* {
        const size_t first = std::ranges::lower_bound(edges, key(point), {}, startOf) - edges.begin();
        if (first == edges.size() || first + used[first] == edges.size() ||
            edges[first + used[first]].from != point)
            return nullptr;
        return &edges[first + used[first]++];
    };

    // A border with a break in it must be walked from the break, so those starts come first.
    std::vector<std::pair<int, int>> ends;
    for (const Edge& edge : edges)
        ends.push_back(key(edge.to));
    std::ranges::sort(ends);

    QPainterPath path;
    // The first round walks only from points where no edge ends. The second takes what is left,
    // such as closed loops, which can be entered anywhere. Edges already used make takeFrom return
    // null, so they start no new subpath.
    for (const bool onlyBreaks : {true, false}) {
        for (const Edge& first : edges) {
            if (onlyBreaks && std::ranges::binary_search(ends, key(first.from)))
                continue;
            const Edge* edge = takeFrom(first.from);
            if (edge)
                path.moveTo(inPixels(edge->from));
            for (; edge; edge = takeFrom(edge->to))
                append(path, *edge);
        }
    }
    return path;
}

QPainterPath openPath(const std::vector<Edge>& edges) {
    QPainterPath path;
    // Empty at first, so the first edge always moves the pen. Later edges move it only after a
    // gap, which keeps connected edges in one subpath, where they are joined and not capped.
    std::optional<QPoint> pen;
    for (const Edge& edge : edges) {
        if (pen != edge.from)
            path.moveTo(inPixels(edge.from));
        // A line without length is a dot, which the path would drop.
        if (pen != edge.from && edge.from == edge.to && !edge.curved)
            path.lineTo(inPixels(edge.to) + QPointF(0.01, 0));
        append(path, edge);
        pen = edge.to;
    }
    return path;
}

// Brushes only tile, but a clipped bitmap goes on in the colours of its rim. So the part gets a
// copy of just the pixels it covers, with that rim drawn out as far as needed.
void clampToPath(DrawingPart& part) {
    // Needs an image that is not null and has 32 bits per pixel, as its lines are read as QRgb.
    // The fill's matrix leads from image pixels to path units, so its inverse tells which pixels
    // the path covers.
    FillStyle& fill = part.style.fill;
    const QImage source = part.image;
    const QRectF covered =
        fill.matrix.inverted().mapRect(part.path.controlPointRect()).adjusted(-2, -2, 2, 2);
    // Limits how far the rim is drawn out. For an image of 100 by 50 the reach is 356, so the copy
    // spans at most -356 to 456 across and -356 to 406 down.
    const qreal reach = std::max(source.width(), source.height()) + 256;
    const QRect area =
        (covered & QRectF(source.rect()).adjusted(-reach, -reach, reach, reach)).toAlignedRect();
    // Here the part keeps its image and matrix as they were.
    if (area.isEmpty() || qint64(area.width()) * area.height() > maxBitmapPixels)
        return;

    QImage copy(area.size(), source.format());
    for (int y = 0; y < copy.height(); ++y) {
        const auto* from =
            reinterpret_cast<const QRgb*>(source.scanLine(std::clamp(area.y() + y, 0, source.height() - 1)));
        auto* to = reinterpret_cast<QRgb*>(copy.scanLine(y));
        // With an area that starts at -3 and an image 10 wide, x from 0 to 3 reads column 0, x =
        // 12 reads column 9, and so does everything after it.
        for (int x = 0; x < copy.width(); ++x)
            to[x] = from[std::clamp(area.x() + x, 0, source.width() - 1)];
    }
    part.image = copy;
    // The copy's first pixel is the area's corner, not the image's. The shift is applied before
    // the rest of the matrix, so each pixel lands where it did before.
    fill.matrix.translate(area.x(), area.y());
}

bool isBitmap(const FillStyle& fill) {
    return fill.kind == FillStyle::Kind::TiledBitmap || fill.kind == FillStyle::Kind::ClippedBitmap;
}

// A bitmap that can't be found counts as not opaque. A fill without gradient stops is judged by
// its colour alone.
bool isOpaque(const FillStyle& fill, Library& library) {
    if (isBitmap(fill)) {
        const QImage image = library.bitmap(fill.bitmapId);
        return !image.isNull() && !image.hasAlphaChannel();
    }
    return fill.color.alpha() == 255 && std::ranges::all_of(fill.stops, [](const QGradientStop& stop) {
               return stop.second.alpha() == 255;
           });
}

void addPart(Drawing& drawing, DrawingPart part, Library& library) {
    // Checked before adding, so the last part let in may still pass the limit.
    if (drawing.bytesHeld() > maxDrawingBytes)
        return;
    if (isBitmap(part.style.fill)) {
        part.image = library.bitmap(part.style.fill.bitmapId);
        if (part.image.isNull())
            return;
        if (part.style.fill.kind == FillStyle::Kind::ClippedBitmap)
            clampToPath(part);
    }
    drawing.add(std::move(part));
}

void addLayer(Drawing& drawing, const OutlineLayer& layer, Qt::FillRule rule, Library& library) {
    const auto& [fills, lines] = layer.styles;
    // Style numbers count from 1, hence the index of fill - 1. Numbers beyond the list are turned
    // away, as they come from the edge data.
    const auto isSolidSide = [&](int fill) {
        return fill > 0 && fill <= std::ssize(layer.styles.fills) &&
               isOpaque(layer.styles.fills[fill - 1], library);
    };
    EdgesByStyle seams;
    EdgesByStyle stroked;
    for (const Edge& edge : layer.edges) {
        const bool hasLine = edge.line > 0 && edge.line <= std::ssize(lines);
        if (hasLine)
            stroked[edge.line].push_back(edge);
        // An opaque line would cover the border, so no seam is needed there. The seam takes the
        // lower of the two numbers: between fills 2 and 5 it is painted in fill 2.
        if (edge.leftFill != edge.rightFill && isSolidSide(edge.leftFill) && isSolidSide(edge.rightFill) &&
            !(hasLine && isOpaque(lines[edge.line - 1].fill, library)))
            seams[std::min(edge.leftFill, edge.rightFill)].push_back(edge);
    }

    for (const auto& [fill, edges] : seams)
        addPart(drawing, {Role::Seam, openPath(edges), {}, {.fill = fills[fill - 1]}}, library);
    // The map runs in ascending order, so after the first number beyond the list no valid one can
    // follow.
    for (auto& [fill, edges] : bordersOf(layer)) {
        if (fill > std::ssize(fills))
            break;
        QPainterPath path = closedPath(std::move(edges));
        path.setFillRule(rule);
        addPart(drawing, {Role::Fill, path, {}, {.fill = fills[fill - 1]}}, library);
    }
    for (const auto& [line, edges] : stroked)
        addPart(drawing, {Role::Line, openPath(edges), {}, lines[line - 1]}, library);
}

}  // namespace

Drawing drawOutline(const Outline& outline, Library& library) {
    Drawing drawing;
    for (const OutlineLayer& layer : outline.layers)
        addLayer(drawing, layer, outline.nonZeroWinding ? Qt::WindingFill : Qt::OddEvenFill, library);
    return drawing;
}

Drawing drawPicture(const QImage& picture, const QRectF& box) {
    Drawing drawing;
    if (picture.isNull() || box.isEmpty())
        return drawing;
    DrawingPart part{.style = {.fill = {.kind = FillStyle::Kind::ClippedBitmap}}, .image = picture};
    part.path.addRect(box);
    // A picture 200 pixels wide in a box 100 wide gets a scale of 0.5. The null check above also
    // keeps the divisors from being zero.
    part.style.fill.matrix.scale(box.width() / picture.width(), box.height() / picture.height());
    clampToPath(part);
    drawing.add(std::move(part));
    return drawing;
}

// The outline must have at least one layer. With exactly one fill in use, its turned border edges
// are joined; otherwise all edges are taken in the direction they have.
QPainterPath glyphPath(const Outline& outline) {
    const OutlineLayer& layer = outline.layers.front();
    const EdgesByStyle borders = bordersOf(layer);
    // Not every writer names a glyph's one fill.
    return closedPath(borders.size() == 1 ? borders.begin()->second : layer.edges);
}

}  // namespace kalvo
