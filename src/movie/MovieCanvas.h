#pragma once

#include <QHash>
#include <QImage>
#include <QRegion>

#include "movie/paint/Stills.h"

namespace kalvo {

class Movie;

// A picture of a movie that is kept up to date by painting again only what has changed.
class MovieCanvas {
public:
    // The picture shows `area` of the movie after `transform`, as far as the movie has anything
    // there. False when it is the same as before.
    bool update(const Movie& movie, const QTransform& transform, const QRect& area);
    void clear();

    // Null when there is nothing to show.
    const QImage& image() const { return m_image; }
    // What the last update painted again, in the image's pixels.
    const QRegion& repainted() const { return m_repainted; }
    // Where the image lies after the transform.
    QRect imageArea() const { return m_imageArea; }

private:
    QImage m_image;
    QRect m_imageArea;
    QRegion m_repainted;
    QTransform m_transform;
    // Every drawing in the picture, by a hash of all that decides its look.
    QHash<size_t, QRect> m_painted;
    Stills m_stills;
};

}  // namespace kalvo
