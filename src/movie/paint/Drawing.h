#pragma once

#include <QImage>
#include <QPainterPath>
#include <optional>

#include "movie/format/ColorTransform.h"
#include "movie/format/ShapeStyles.h"

namespace kalvo {

// One path of a drawing and what it is painted with.
struct DrawingPart {
    enum class Role {
        Fill,
        Line,
        // Where two fills meet, each covers the pixels on their border only in part, and what lies
        // behind would shine through. A thin line under the border keeps it out.
        Seam,
    };

    Role role = Role::Fill;
    QPainterPath path;
    // From the path to the drawing, so that glyphs can share their paths.
    QTransform matrix;
    // Only its fill counts unless the role is Line.
    LineStyle style;
    // Of a bitmap fill.
    QImage image;
    // Of the path, in the drawing.
    QRectF extent;

    // Made when first needed.
    mutable std::optional<QPainterPath> lineOutline;
    mutable std::optional<std::pair<ColorTransform, QImage>> recoloredImage;
};

// A shape, a text or a video picture, ready to be painted any number of times.
class Drawing {
public:
    void add(DrawingPart part);
    void addFill(const QPainterPath& path, const QColor& color, const QTransform& matrix = {});

    // From back to front.
    const std::vector<DrawingPart>& parts() const { return m_parts; }
    QRectF extent() const { return clip ? m_extent & *clip : m_extent; }
    // How far the widest line reaches from its path. Lines do not stretch as their shape does.
    qreal lineReach() const { return m_lineReach; }
    qint64 bytesHeld() const { return m_bytesHeld; }
    // No two drawings have the same.
    quint64 serial() const { return m_serial; }

    std::optional<QRectF> clip;

private:
    static inline quint64 s_lastSerial = 0;

    std::vector<DrawingPart> m_parts;
    QRectF m_extent;
    qreal m_lineReach = 0;
    qint64 m_bytesHeld = 0;
    quint64 m_serial = ++s_lastSerial;
};

// How far a line of that style reaches from its path, corners and ends included.
qreal reachOf(const LineStyle& style);
// The factor by which a matrix widens lines.
qreal lineScaleOf(const QTransform& matrix);

}  // namespace kalvo
