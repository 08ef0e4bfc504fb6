#pragma once

#include <QPointer>
#include <QQuickItem>

#include "movie/ArtworkTimeline.h"
#include "movie/Movie.h"
#include "movie/MovieCanvas.h"

namespace kalvo {

// Shows a content movie, which it does not own. The item's top left corner is the movie's origin,
// and the movie is not cut to the item. It is painted at the size it has on screen, so it stays
// sharp under any `scale`, and only where something has changed.
//
// Presses go to the clips that take them (see Clip::pressed); all others pass through.
class MovieView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kalvo::Movie* movie READ movie WRITE setMovie NOTIFY movieChanged)
    // Enlarges the movie. Unlike `scale` it also changes the item's implicit size, for layouts.
    Q_PROPERTY(qreal zoom READ zoom WRITE setZoom NOTIFY zoomChanged)
    // The bounds of what the movie shows now, in its own pixels.
    Q_PROPERTY(QRectF movieBounds READ movieBounds NOTIFY movieBoundsChanged)

public:
    explicit MovieView(QQuickItem* parent = nullptr);

    Movie* movie() const { return m_movie; }
    void setMovie(Movie* movie);
    qreal zoom() const { return m_zoom; }
    void setZoom(qreal zoom);
    QRectF movieBounds() const { return m_movieBounds; }

    // From the movie's pixels (Clip::bounds, Clip::mapToMovie) to the window's.
    Q_INVOKABLE QPointF mapToScreen(QPointF point) const { return mapToScene(point * m_zoom); }

    bool contains(const QPointF& point) const override;

signals:
    void movieChanged();
    void zoomChanged();
    void movieBoundsChanged();
    // The picture has been painted again, wholly or in part.
    void painted();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;

private:
    void watch(QQuickWindow* window);
    void noteMovieChange();
    void measure();
    void refresh();
    Clip* clipAt(QPointF point) const;

    QPointer<Movie> m_movie;
    qreal m_zoom = 1;
    QRectF m_movieBounds;
    QPointer<Clip> m_pressedClip;
    QMetaObject::Connection m_frameWatch;

    MovieCanvas m_canvas;
    bool m_movieIsNewer = false;
    // The canvas is shown in tiles, and only those that it has painted again are handed over again,
    // so that the window draws again no more than what has moved.
    QRegion m_staleArea;
    QSize m_tiledSize;
    // What the canvas was painted for.
    QTransform m_toScreen;
    QSize m_screenSize;
    // Where the canvas lies in the item.
    QRectF m_canvasRect;
};

// The classes of movie/, which knows nothing of QML.

struct TimelineInQml {
    Q_GADGET
    QML_FOREIGN(kalvo::Timeline)
    QML_NAMED_ELEMENT(Timeline)
    QML_UNCREATABLE("Timelines belong to screen objects")
};

struct ArtworkTimelineInQml {
    Q_GADGET
    QML_FOREIGN(kalvo::ArtworkTimeline)
    QML_NAMED_ELEMENT(ArtworkTimeline)
    QML_UNCREATABLE("Timelines belong to screen objects")
};

struct ClipInQml {
    Q_GADGET
    QML_FOREIGN(kalvo::Clip)
    QML_NAMED_ELEMENT(Clip)
    QML_UNCREATABLE("Clips belong to their movie")
};

struct MovieInQml {
    Q_GADGET
    QML_FOREIGN(kalvo::Movie)
    QML_NAMED_ELEMENT(Movie)
    QML_UNCREATABLE("Movies come from AVM1Loader")
};

}  // namespace kalvo
