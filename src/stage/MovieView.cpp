#include "stage/MovieView.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <cmath>

namespace kalvo {
namespace {

// Small enough that a few small moving shapes leave most of a full-screen movie alone.
constexpr int tileSide = 64;

std::vector<QRect> tilesOf(QSize size) {
    std::vector<QRect> tiles;
    for (int y = 0; y < size.height(); y += tileSide) {
        for (int x = 0; x < size.width(); x += tileSide)
            tiles.push_back(QRect(x, y, tileSide, tileSide) & QRect({}, size));
    }
    return tiles;
}

}  // namespace

MovieView::MovieView(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    setAcceptedMouseButtons(Qt::LeftButton);
    watch(window());
}

void MovieView::setMovie(Movie* movie) {
    if (movie == m_movie)
        return;
    if (m_movie)
        m_movie->disconnect(this);
    m_movie = movie;
    if (movie) {
        connect(movie, &Movie::changed, this, &MovieView::noteMovieChange);
        connect(movie, &QObject::destroyed, this, &MovieView::noteMovieChange);
    }
    m_canvas.clear();
    update();
    noteMovieChange();
    measure();
    emit movieChanged();
}

void MovieView::setZoom(qreal zoom) {
    if (zoom == m_zoom || !std::isfinite(zoom))
        return;
    m_zoom = zoom;
    // New bounds wait for the next polish: a zoom worked out from them, as in a binding, would be
    // set again while it is being set.
    setImplicitSize(m_movieBounds.width() * m_zoom, m_movieBounds.height() * m_zoom);
    noteMovieChange();
    emit zoomChanged();
}

void MovieView::noteMovieChange() {
    m_movieIsNewer = true;
    // Asks for a frame. A hidden view catches up when it is shown.
    if (isVisible()) {
        polish();
        update();
    }
}

void MovieView::updatePolish() {
    measure();
}

void MovieView::measure() {
    const QRectF bounds = m_movie ? m_movie->bounds() : QRectF();
    const bool differs = std::exchange(m_movieBounds, bounds) != bounds;
    setImplicitSize(bounds.width() * m_zoom, bounds.height() * m_zoom);
    if (differs)
        emit movieBoundsChanged();
}

void MovieView::itemChange(ItemChange change, const ItemChangeData& data) {
    if (change == ItemSceneChange) {
        watch(data.window);
    } else if (change == ItemVisibleHasChanged) {
        m_canvas.clear();
        update();
        noteMovieChange();
    }
    QQuickItem::itemChange(change, data);
}

// An item is not told when an ancestor is moved or scaled, so the view looks before every frame.
void MovieView::watch(QQuickWindow* window) {
    disconnect(m_frameWatch);
    if (window)
        m_frameWatch = connect(window, &QQuickWindow::afterAnimating, this, &MovieView::refresh);
}

void MovieView::refresh() {
    if (!isVisible())
        return;
    const qreal density = window()->effectiveDevicePixelRatio();
    const QTransform toScreen = itemTransform(nullptr, nullptr) * QTransform::fromScale(density, density);
    const QSize screenSize = window()->size() * density;
    if (!std::exchange(m_movieIsNewer, false) && toScreen == m_toScreen && screenSize == m_screenSize)
        return;
    m_toScreen = toScreen;
    m_screenSize = screenSize;

    // The canvas has the item's scale but not its place, so a dragged movie is not painted again.
    const QTransform toCanvas = QTransform::fromScale(std::hypot(toScreen.m11(), toScreen.m12()),
                                                      std::hypot(toScreen.m21(), toScreen.m22()));
    bool isPainted = false;
    if (m_movie && toScreen.isInvertible()) {
        const QRect onScreen =
            (toScreen.inverted() * toCanvas).mapRect(QRectF({}, screenSize)).toAlignedRect();
        isPainted = m_canvas.update(*m_movie, QTransform::fromScale(m_zoom, m_zoom) * toCanvas, onScreen);
    } else {
        m_canvas.clear();
    }

    // On whole pixels of the screen, or it would be blurred.
    QRectF rect = toCanvas.inverted().mapRect(QRectF(m_canvas.imageArea()));
    rect.moveTopLeft(toScreen.inverted().map(QPointF(toScreen.map(rect.topLeft()).toPoint())));
    if (isPainted)
        m_staleArea += m_canvas.repainted();
    if (std::exchange(m_canvasRect, rect) != rect || isPainted)
        update();
    if (isPainted)
        emit painted();
}

QSGNode* MovieView::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    const QImage& image = m_canvas.image();
    const std::vector<QRect> tiles = tilesOf(image.size());
    if (!node || image.size() != m_tiledSize) {
        delete node;
        node = nullptr;
        m_tiledSize = image.size();
        m_staleArea = image.rect();
    }
    if (image.isNull())
        return nullptr;
    if (!node) {
        node = new QSGNode;
        for (size_t count = 0; count < tiles.size(); ++count) {
            QSGImageNode* tileNode = window()->createImageNode();
            tileNode->setOwnsTexture(true);
            tileNode->setFiltering(QSGTexture::Linear);
            node->appendChildNode(tileNode);
        }
    }

    // Neighbours share their edges, so that no seam shows between them.
    const auto toItem = [&](QPoint corner) {
        return QPointF(m_canvasRect.x() + m_canvasRect.width() * corner.x() / image.width(),
                       m_canvasRect.y() + m_canvasRect.height() * corner.y() / image.height());
    };
    QSGNode* child = node->firstChild();
    for (const QRect& tile : tiles) {
        auto* tileNode = static_cast<QSGImageNode*>(std::exchange(child, child->nextSibling()));
        if (m_staleArea.intersects(tile)) {
            tileNode->setTexture(window()->createTextureFromImage(image.copy(tile)));
            tileNode->setSourceRect(QRectF(QPointF(), tile.size()));
        }
        // Even the same rect has the whole tile drawn again.
        const QRectF rect(toItem(tile.topLeft()), toItem(tile.bottomRight() + QPoint(1, 1)));
        if (tileNode->rect() != rect)
            tileNode->setRect(rect);
    }
    m_staleArea = {};
    return node;
}

Clip* MovieView::clipAt(QPointF point) const {
    return m_movie && m_zoom != 0 ? m_movie->pressableClipAt(point / m_zoom) : nullptr;
}

bool MovieView::contains(const QPointF& point) const {
    return QQuickItem::contains(point) || clipAt(point);
}

void MovieView::mousePressEvent(QMouseEvent* event) {
    m_pressedClip = clipAt(event->position());
    event->setAccepted(m_pressedClip);
    if (m_pressedClip)
        emit m_pressedClip->pressed();
}

void MovieView::mouseReleaseEvent(QMouseEvent* event) {
    const QPointer<Clip> clip = std::exchange(m_pressedClip, nullptr);
    if (clip && clip == clipAt(event->position()))
        emit clip->released();
}

void MovieView::mouseUngrabEvent() {
    m_pressedClip = nullptr;
}

}  // namespace kalvo
