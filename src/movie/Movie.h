#pragma once

#include <QImage>

#include "movie/Clip.h"
#include "platform/Result.h"

namespace kalvo {

// A content movie: the outermost clip of a movie file. Like any clip it starts out playing.
// It is transparent, is not cut to its stage, and its width and height are those of what it shows.
//
// With a streamed sound its frames follow what is being heard, through pauses and jumps; without
// a sound device they follow the clock.
class Movie : public Clip {
    Q_OBJECT

public:
    // Takes plain and compressed files. The first frame is built when this returns.
    static Result<std::unique_ptr<Movie>> fromBytes(const QByteArray& bytes);
    ~Movie() override;

    // As the file states them. Neither has any effect on what is drawn.
    QSizeF stageSize() const;
    QColor backgroundColor() const;

    // From 0 to 1, for all the movie's sounds.
    void setVolume(qreal volume);
    // Holds every timeline of the movie where it is, whether it plays or not. Jumps still work.
    void setFrozen(bool frozen) { setOnStage(!frozen); }

    // Draws the current frame over what the image holds. `transform` leads from the movie's pixels
    // to the image's.
    void drawInto(QImage& image, const QTransform& transform = {}) const;
    // The stage, enlarged by `scale`.
    QImage toImage(qreal scale = 1, const QColor& background = Qt::transparent) const;

    // The topmost clip at that point that takes presses, or null.
    Clip* pressableClipAt(QPointF point) const;

signals:
    // The picture may be different now. This comes in the midst of a change: take note and look
    // later.
    void changed();

private:
    explicit Movie(const std::shared_ptr<MovieContext>& context);
};

}  // namespace kalvo
