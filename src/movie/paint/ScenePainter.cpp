#include "movie/paint/ScenePainter.h"

#include <QPainter>
#include <QSemaphore>
#include <QThreadPool>

#include "movie/paint/Filters.h"
#include "movie/paint/PartPainter.h"
#include "movie/paint/Stills.h"

namespace kalvo {
namespace {

// In all the layers that are open at one time.
constexpr qint64 maxLayerPixels = 64 << 20;
// Against the work of filling one pixel.
constexpr qint64 workPerPathElement = 500;
constexpr qint64 workPerFilteredPixel = 30;

qint64 pixelsIn(const QRect& rect) {
    return qint64(rect.width()) * rect.height();
}

// QPainter hands every few rows of a fill to the thread pool and waits for them, unless it runs in
// that pool itself. For many small shapes the waiting costs several times as much as the painting.
void runInPoolAndWait(const std::function<void()>& work) {
    QSemaphore done;
    const bool started = QThreadPool::globalInstance()->tryStart([&] {
        work();
        done.release();
    });
    if (started)
        done.acquire();
    else
        work();
}

QPainter::CompositionMode compositionOf(BlendMode blend) {
    static const std::map<BlendMode, QPainter::CompositionMode> modes = {
        {BlendMode::Multiply, QPainter::CompositionMode_Multiply},
        {BlendMode::Screen, QPainter::CompositionMode_Screen},
        {BlendMode::Lighten, QPainter::CompositionMode_Lighten},
        {BlendMode::Darken, QPainter::CompositionMode_Darken},
        {BlendMode::Difference, QPainter::CompositionMode_Difference},
        {BlendMode::Add, QPainter::CompositionMode_Plus},
        {BlendMode::Alpha, QPainter::CompositionMode_DestinationIn},
        {BlendMode::Erase, QPainter::CompositionMode_DestinationOut},
        {BlendMode::Overlay, QPainter::CompositionMode_Overlay},
        {BlendMode::HardLight, QPainter::CompositionMode_HardLight},
    };
    const auto found = modes.find(blend);
    return found == modes.end() ? QPainter::CompositionMode_SourceOver : found->second;
}

}  // namespace

// An image being painted on.
struct ScenePainter::Surface {
    Surface(QImage& image, QPoint origin, const QRect& area)
        : image(image), origin(origin), area(area), painter(&image) {
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.setClipRect(area.translated(-origin));
    }

    void draw(const QImage& picture, QPoint at, QPainter::CompositionMode mode) {
        painter.resetTransform();
        painter.setOpacity(1);
        painter.setCompositionMode(mode);
        painter.drawImage(at - origin, picture);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }

    QImage& image;
    // Both in the scene: the image's corner, and the part to paint.
    QPoint origin;
    QRect area;
    QPainter painter;
    bool isLayer = false;
    bool isMask = false;
};

void ScenePainter::paint(const SceneItem& scene, QImage& image, const std::vector<QRect>& patches) {
    if (image.isNull() || patches.empty())
        return;
    runInPoolAndWait([&] {
        for (const QRect& patch : patches) {
            const QRect area = patch & image.rect();
            if (area.isEmpty())
                continue;
            // A painter works out each path over the whole of its image, whatever the clip, so
            // it paints a patch through an image of the patch's size on the same pixels.
            QImage window(image.scanLine(area.top()) + area.left() * image.depth() / 8, area.width(),
                          area.height(), image.bytesPerLine(), image.format());
            Surface surface(window, area.topLeft(), area);
            paintItem(scene, surface);
        }
    });
}

bool ScenePainter::spend(qint64 work) {
    m_allowance -= work;
    return m_allowance > 0;
}

void ScenePainter::paintItem(const SceneItem& item, Surface& surface) {
    if (m_allowance <= 0 || !item.area.intersects(surface.area))
        return;
    if (QImage* still = item.drawing && m_stills && !surface.isMask ? m_stills->pictureOf(item) : nullptr) {
        paintStill(item, *still, surface);
    } else if (item.drawing) {
        paintDrawing(item, surface);
    } else if (!item.mask.empty() || !item.filters.empty() || item.blend != BlendMode::Normal) {
        paintThroughLayer(item, surface);
    } else {
        for (const SceneItem& child : item.children)
            paintItem(child, surface);
    }
}

void ScenePainter::paintDrawing(const SceneItem& item, Surface& surface) {
    const Drawing& drawing = *item.drawing;
    QPainter& painter = surface.painter;
    const QTransform toDevice =
        item.matrix * QTransform::fromTranslate(-surface.origin.x(), -surface.origin.y());
    if (drawing.clip) {
        painter.save();
        painter.setTransform(toDevice);
        painter.setClipRect(*drawing.clip, Qt::IntersectClip);
    }

    const qreal margin = item.matrix.mapRect(drawing.extent()).left() - item.area.left();
    for (const DrawingPart& part : drawing.parts()) {
        const QRectF touched =
            item.matrix.mapRect(part.extent).adjusted(-margin, -margin, margin, margin) & surface.area;
        if (!spend(workPerPathElement))
            break;
        if (touched.isEmpty())
            continue;
        if (!spend(pixelsIn(touched.toAlignedRect()) + workPerPathElement * part.path.elementCount()))
            break;
        if (surface.isMask)
            paintPartOfMask(painter, part, toDevice);
        else
            paintPart(painter, part, item, toDevice);
    }
    if (drawing.clip)
        painter.restore();
}

void ScenePainter::paintStill(const SceneItem& item, QImage& picture, Surface& surface) {
    const QRect area = item.area.toAlignedRect();
    if (picture.isNull()) {
        picture = QImage(area.size(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        Surface own(picture, area.topLeft(), area);
        paintDrawing(item, own);
    }
    if (spend(pixelsIn(area)))
        surface.draw(picture, area.topLeft(), QPainter::CompositionMode_SourceOver);
}

QImage ScenePainter::layerOf(const std::vector<SceneItem>& items, const QRect& area, bool asMask) {
    QImage layer(area.size(), QImage::Format_ARGB32_Premultiplied);
    if (layer.isNull())
        return layer;
    layer.fill(Qt::transparent);
    m_layerPixels += pixelsIn(area);
    {
        Surface surface(layer, area.topLeft(), area);
        surface.isLayer = true;
        surface.isMask = asMask;
        for (const SceneItem& item : items)
            paintItem(item, surface);
    }
    m_layerPixels -= pixelsIn(area);
    return layer;
}

void ScenePainter::paintThroughLayer(const SceneItem& item, Surface& surface) {
    // These two cut into the layer around them; on the bare stage they show nothing.
    if ((item.blend == BlendMode::Alpha || item.blend == BlendMode::Erase) && !surface.isLayer)
        return;

    // Filters draw on pixels around the ones that are wanted.
    const int reach = reachOf(item.filters);
    const QRect wanted = item.area.toAlignedRect() & surface.area;
    const QRect area = item.area.toAlignedRect() & wanted.adjusted(-reach, -reach, reach, reach);
    const qint64 workPerPixel = 4 + workPerFilteredPixel * std::ssize(item.filters);
    if (m_layerPixels + pixelsIn(area) > maxLayerPixels || !spend(pixelsIn(area) * workPerPixel))
        return;
    QImage layer = layerOf(item.children, area, surface.isMask);
    if (layer.isNull())
        return;

    for (const Filter& filter : item.filters)
        applyFilter(filter, layer);
    item.color.apply(layer);
    if (!item.mask.empty()) {
        m_layerPixels += pixelsIn(area);
        const QImage mask = layerOf(item.mask, area, true);
        m_layerPixels -= pixelsIn(area);
        QPainter cutter(&layer);
        cutter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        cutter.drawImage(0, 0, mask);
    }

    if (item.blend == BlendMode::Subtract || item.blend == BlendMode::Invert) {
        blendByHand(item.blend, layer.copy(wanted.translated(-area.topLeft())), surface.image,
                    wanted.topLeft() - surface.origin);
        return;
    }
    surface.draw(layer, area.topLeft(), compositionOf(item.blend));
}

}  // namespace kalvo
