/*
 * Encodes a painted path as the body of a shape or glyph record. shapeRecord writes the bounds,
 * the fill style and the line style, then hands the path, scaled to twentieths of a pixel, to
 * EdgeWriter; glyphRecord writes edges alone, without scaling. EdgeWriter walks the elements of
 * the path and keeps in m_pen the rounded point reached so far. Edges are written as steps from
 * that point, so rounding errors do not add up along the path.
 */
#include "writer/ShapeRecord.h"

#include "writer/RecordWriter.h"

#include <QtMath>

namespace kalvo::writer {

namespace {

// Writes a path given in whole file units as straight and quadratic edges.
class EdgeWriter {
public:
    explicit EdgeWriter(RecordWriter& out) : m_out(out) {}

    void write(const QPainterPath& path, bool filled, bool stroked) {
        m_out.u8(0x11);  // one bit each for fill and line style numbers
        if (!path.isEmpty()) {
            // A filled area must be closed, but its outline may stay open: two passes then.
            const bool together = !filled || !stroked || isClosed(path);
            pass(path, filled, stroked && together);
            if (!together)
                pass(path, false, true);
        }
        m_out.bits(6, 0);
    }

private:
    static bool isClosed(const QPainterPath& path) {
        // One open subpath is enough to make the whole path count as open.
        return std::ranges::all_of(path.toSubpathPolygons(), [](const QPolygonF& p) { return p.isClosed(); });
    }

    void pass(const QPainterPath& path, bool filled, bool stroked) {
        QPoint start;
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element element = path.elementAt(i);
            if (element.isMoveTo()) {
                // Closes the previous subpath before the pen leaves it; the last one is closed
                // after the loop. When fill and outline share a pass the path is already closed,
                // so this step is zero and adds no line to the outline.
                if (filled && i > 0)
                    lineTo(start);
                start = QPointF(element).toPoint();
                moveTo(start, filled, stroked);
            } else if (element.isLineTo()) {
                lineTo(QPointF(element).toPoint());
            } else if (element.isCurveTo()) {
                // Qt stores a cubic as three elements, and the start is the element before them.
                // The loop then passes over the two data elements, which match none of the tests.
                cubic(path.elementAt(i - 1), element, path.elementAt(i + 1), path.elementAt(i + 2));
            }
        }
        if (filled)
            lineTo(start);
    }

    void moveTo(QPoint to, bool filled, bool stroked) {
        // A move is written as a position, not as a step from the pen.
        const int size = RecordWriter::bitsFor({to.x(), to.y()});
        m_out.bits(6, 0b001011).bits(5, size).bits(size, to.x()).bits(size, to.y());
        m_out.bits(1, filled).bits(1, stroked);
        m_pen = to;
    }

    void lineTo(QPoint to) {
        const QPoint step = to - m_pen;
        if (step.isNull())
            return;
        const int size = std::max(2, RecordWriter::bitsFor({step.x(), step.y()}));
        // A step of 100000 units needs 18 bits, so it is split into two of 50000. The second call
        // measures from the new pen, which makes up for a rounded half.
        if (size > maxEdgeBits) {
            lineTo(m_pen + step / 2);
            return lineTo(to);
        }
        m_out.bits(2, 0b11).bits(4, size - 2).bits(1, 1).bits(size, step.x()).bits(size, step.y());
        m_pen = to;
    }

    // The format has quadratic curves only: halve the cubic until one fits within a unit.
    void cubic(QPointF a, QPointF b, QPointF c, QPointF d) {
        // If the cubic is a quadratic in disguise, this gives back its exact control point and the
        // difference tested below is zero.
        const QPoint control = ((3 * (b + c) - a - d) / 4).toPoint();
        const QPoint in = control - m_pen;
        const QPoint out = d.toPoint() - control;
        const int size = std::max(2, RecordWriter::bitsFor({in.x(), in.y(), out.x(), out.y()}));
        // Halving the curve divides this difference by eight: 200 becomes 25 in both halves, which
        // passes. The width test also splits flat curves that are too long for one edge.
        if ((d - 3 * c + 3 * b - a).manhattanLength() > 30 || size > maxEdgeBits) {
            const QPointF middle = (a + 3 * (b + c) + d) / 8;
            cubic(a, (a + b) / 2, (a + 2 * b + c) / 4, middle);
            return cubic(middle, (b + 2 * c + d) / 4, (c + d) / 2, d);
        }
        m_out.bits(2, 0b10).bits(4, size - 2);
        m_out.bits(size, in.x()).bits(size, in.y()).bits(size, out.x()).bits(size, out.y());
        m_pen = d.toPoint();
    }

    // The width is stored less 2 in 4 bits, so it runs from 2 to 17.
    static constexpr int maxEdgeBits = 17;
    RecordWriter& m_out;
    QPoint m_pen;
};

void writeGradient(RecordWriter& out, const Paint& paint, const QRectF& box) {
    constexpr double gradientSquare = 32768.0 / 20;
    // Qt applies the last call first: the gradient square is scaled, then turned, then moved to
    // the centre of the box.
    QTransform onto = QTransform::fromTranslate(box.center().x(), box.center().y());
    if (paint.fill == Paint::Fill::radial) {
        onto.scale(box.width() / gradientSquare, box.height() / gradientSquare);
    } else {
        const double angle = qDegreesToRadians(paint.angle);
        // The extent of the box along the gradient's direction: a 200 by 100 box gives 200 at 0
        // degrees and 100 at 90.
        const double span =
            std::abs(box.width() * std::cos(angle)) + std::abs(box.height() * std::sin(angle));
        onto.rotate(paint.angle).scale(span / gradientSquare, span / gradientSquare);
    }
    out.u8(paint.fill == Paint::Fill::radial ? 0x12 : 0x10).matrix(onto).u8(int(paint.stops.size()));
    for (const auto& [position, color] : paint.stops)
        out.u8(qRound(std::clamp(position, 0.0, 1.0) * 255)).rgba(color);
}

}  // namespace

QByteArray shapeRecord(const QPainterPath& path, const Paint& paint) {
    const bool filled = paint.fill != Paint::Fill::none;
    const bool stroked = paint.stroke.isValid();
    // Half of the outline lies outside the path, so a width of 4 widens the bounds by 2 on each
    // side.
    const double rim = stroked ? paint.width / 2 : 0;

    RecordWriter out;
    // Writing the bounds first also rejects a path that is too large before its edges are written.
    out.rect(path.boundingRect().adjusted(-rim, -rim, rim, rim)).u8(filled);
    if (paint.fill == Paint::Fill::solid)
        out.u8(0).rgba(paint.stops.first().second);
    else if (filled)
        writeGradient(out, paint, path.boundingRect());
    out.u8(stroked);
    if (stroked)
        out.u16(toTwips(paint.width)).rgba(paint.stroke);
    EdgeWriter(out).write(QTransform::fromScale(20, 20).map(path), filled, stroked);
    return out.bytes();
}

QByteArray glyphRecord(const QPainterPath& path) {
    RecordWriter out;
    EdgeWriter(out).write(path, true, false);
    return out.bytes();
}

}  // namespace kalvo::writer
