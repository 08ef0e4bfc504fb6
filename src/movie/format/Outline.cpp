/*
 * Decodes the bit-packed edges of shapes, morphs and glyphs. The three readers at the end skip to
 * the styles and edges of their record and leave the rest to readLayers, which moves one pen
 * through the stream and copies it into the current layer after each edge. A morph's start and end
 * are read as two such lists, then paired by index and blended.
 */
#include "movie/format/Outline.h"

#include "movie/format/BitReader.h"

#include <algorithm>

namespace kalvo {

namespace {

constexpr int maxSteps = 500'000;

// Keeps the pen where sums of coordinates cannot overflow.
QPoint bounded(QPoint point) {
    // A move can carry 31-bit coordinates. Two points held to this range lie at most 2^28 apart,
    // so later sums and differences fit an int.
    constexpr int limit = 1 << 27;
    return {std::clamp(point.x(), -limit, limit), std::clamp(point.y(), -limit, limit)};
}

QPoint readPoint(BitReader& reader, int width) {
    const int x = reader.signedBits(width);
    return bounded({x, reader.signedBits(width)});
}

// Draws on from the end of the edge before, with the same styles.
void readEdge(BitReader& reader, Edge& edge) {
    edge.from = edge.to;
    edge.curved = !reader.flag();
    // Stored less two, so the four bits give widths from 2 to 17.
    const int width = int(reader.bits(4)) + 2;
    if (edge.curved) {
        // The control point is relative to the start, the end to the control point: from (0, 0),
        // steps (10, 0) and (0, 10) end at (10, 10).
        edge.control = edge.from + readPoint(reader, width);
        edge.to = edge.control + readPoint(reader, width);
    } else if (reader.flag()) {
        edge.to += readPoint(reader, width);
    } else if (reader.flag()) {
        edge.to.ry() += reader.signedBits(width);
    } else {
        edge.to.rx() += reader.signedBits(width);
    }
    edge.to = bounded(edge.to);
}

// `format` is given where the edges may bring new styles with them.
std::vector<OutlineLayer> readLayers(BitReader& reader, ShapeStyles styles,
                                     std::optional<StyleFormat> format) {
    enum Change { MoveTo = 1, LeftFill = 2, RightFill = 4, Line = 8, NewStyles = 16 };

    std::vector<OutlineLayer> layers;
    layers.push_back({std::move(styles), {}});
    // Two index widths share this byte: 0x21 means two bits for a fill and one for a line.
    int widths = reader.u8();
    Edge pen;
    for (qsizetype steps = 0; steps < maxSteps; ++steps) {
        if (reader.flag()) {
            readEdge(reader, pen);
            if (!reader.failed())
                layers.back().edges.push_back(pen);
            continue;
        }
        const quint32 changes = reader.bits(5);
        if (changes == 0)
            break;
        if (changes & MoveTo)
            pen.to = readPoint(reader, int(reader.bits(5)));
        // The old indices count in the previous layer's lists. They are cleared before the fields
        // below are read, as those may already name styles of the new layer, still in the old
        // widths.
        if (changes & NewStyles)
            pen.leftFill = pen.rightFill = pen.line = 0;
        if (changes & LeftFill)
            pen.leftFill = int(reader.bits(widths >> 4));
        if (changes & RightFill)
            pen.rightFill = int(reader.bits(widths >> 4));
        if (changes & Line)
            pen.line = int(reader.bits(widths & 15));
        // Without a format the flag just clears the indices, so there is a single layer;
        // readMorphShape relies on that when it takes front().
        if ((changes & NewStyles) && format) {
            layers.push_back({readShapeStyles(reader, *format), {}});
            // Styles use up steps too, so long style lists cannot multiply the work allowed by
            // maxSteps.
            steps += std::ssize(layers.back().styles.fills) + std::ssize(layers.back().styles.lines);
            widths = reader.u8();
        }
    }
    return layers;
}

void moveTowards(Edge& edge, const Edge& end, qreal progress) {
    // Equal points stay equal, so edges that met still meet.
    const auto between = [progress](QPoint a, QPoint b) { return a + (b - a) * progress; };
    // A straight edge passes for a curve with its control point halfway, so it can blend with a
    // curved partner.
    const auto control = [](const Edge& of) { return of.curved ? of.control : (of.from + of.to) / 2; };
    // This comes first because a straight edge's control point is worked out from the two ends
    // that the next lines overwrite.
    edge.control = between(control(edge), control(end));
    edge.from = between(edge.from, end.from);
    edge.to = between(edge.to, end.to);
    edge.curved |= end.curved;
}

}  // namespace

Outline readShape(const Record& record) {
    const StyleFormat format{
        .longCounts = record.code != RecordCode::Shape,
        .alpha = record.code == RecordCode::Shape3 || record.code == RecordCode::Shape4,
        .richLines = record.code == RecordCode::Shape4,
    };
    BitReader reader(record.body);
    reader.skip(2);
    reader.rect();

    Outline outline;
    if (format.richLines) {
        reader.rect();
        outline.nonZeroWinding = reader.u8() & 4;
    }
    ShapeStyles styles = readShapeStyles(reader, format);
    outline.layers = readLayers(reader, std::move(styles), format);
    return outline;
}

Outline readMorphShape(const Record& record, qreal progress) {
    const StyleFormat format{.longCounts = true,
                             .alpha = true,
                             .richLines = record.code == RecordCode::MorphShape2,
                             .morph = progress};
    BitReader reader(record.body);
    reader.skip(2);
    for (int rects = format.richLines ? 4 : 2; rects > 0; --rects)
        reader.rect();
    reader.skip(format.richLines ? 1 : 0);

    // The length in front of the start's styles and edges cuts them off as a slice, which leaves
    // `reader` at the end's edges.
    BitReader start(reader.bytes(reader.u32()));
    ShapeStyles styles = readShapeStyles(start, format);
    Outline outline{readLayers(start, std::move(styles), std::nullopt)};

    std::vector<Edge>& edges = outline.layers.front().edges;
    const std::vector<Edge> ends = readLayers(reader, {}, std::nullopt).front().edges;
    // If the lists differ in length, surplus start edges stay where they are and surplus end edges
    // are dropped.
    for (size_t i = 0; i < std::min(edges.size(), ends.size()); ++i)
        moveTowards(edges[i], ends[i], progress);
    return outline;
}

Outline readGlyph(QByteArrayView bytes) {
    BitReader reader(bytes);
    return {readLayers(reader, {{FillStyle()}, {}}, std::nullopt)};
}

}  // namespace kalvo
