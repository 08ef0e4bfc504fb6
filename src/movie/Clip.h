#pragma once

#include <QColor>
#include <QRectF>
#include <QTransform>
#include <memory>
#include <optional>

#include "movie/Timeline.h"

namespace kalvo {

class ClipSound;
class DisplayList;
class TextField;
struct ClipDefinition;
struct MovieContext;
struct Placement;

struct DropShadow {
    qreal distance = 4;
    qreal angleDegrees = 45;
    QColor color = Qt::black;
    qreal blur = 4;
};

// A part of a content movie with a timeline of its own. It plays and loops until it is stopped:
// scripts in the file are never run. A button is a clip of one frame.
//
// Clips and text fields belong to their movie. One that has been asked for by name stays valid as
// long as the movie, even while the current frame does not show it, and what has been set on it
// holds over anything the timeline does later.
class Clip : public Timeline {
    Q_OBJECT
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible)
    Q_PROPERTY(qreal alpha READ alpha WRITE setAlpha)

public:
    ~Clip() override;

    QString name() const { return objectName(); }
    // Null when the current frame has none of that name. "sim_mc.inputNum1" goes down two levels.
    Clip* child(const QString& path);
    TextField* textField(const QString& path);
    // Of the clips and text fields in the current frame, from back to front.
    QStringList childNames() const;

    // The clip whose timeline has a streamed sound: this one, or else the first inside it in the
    // current frame. Null when there is none.
    Clip* streamingClip();
    // Frames a second: those of its streamed sound, or else the ticker's.
    int frameRate() const;

    bool isVisible() const { return m_visible.value_or(m_authoredVisible); }
    void setVisible(bool visible);
    // From 0 to 1.
    qreal alpha() const { return m_alpha.value_or(m_authoredAlpha); }
    void setAlpha(qreal alpha);
    // Amount 0 leaves the author's colours, 1 makes everything that colour.
    QColor tintColor() const { return m_tintColor; }
    qreal tintAmount() const { return m_tintAmount; }
    void setTint(const QColor& color, qreal amount);
    void setDropShadow(std::optional<DropShadow> shadow);

    // The box around what the clip shows now, in the movie's pixels, whether or not the clip
    // itself is hidden.
    QRectF bounds() const;
    qreal width() const { return bounds().width(); }
    qreal height() const { return bounds().height(); }
    // Without an argument: where the clip's registration point lies. MovieView maps on to the screen.
    QPointF mapToMovie(QPointF point = {}) const { return toMovie().map(point); }

    // Connecting to pressed() or released() makes a clip take presses.
    bool takesPresses() const;

signals:
    void pressed();
    // The press that began on this clip has ended on it.
    void released();

protected:
    Clip(std::shared_ptr<MovieContext> context, const ClipDefinition& definition, Clip* parentClip);

    MovieContext& context() const { return *m_context; }
    // Off the stage, neither this clip nor those inside it move or sound.
    void setOnStage(bool onStage);

private:
    friend class DisplayList;
    friend class SceneBuilder;
    friend class TextField;

    bool isMoving() const override;
    int frameAtTick() override;
    void buildFrame(Move move) override;
    void playStateSet() override;

    // The clip that holds the path's last name; `path` is left with that name.
    Clip* holderOf(QString& path);
    QTransform toMovie() const;
    void follow(const Placement& placement);
    // The placement with what the app has set laid over it.
    Placement overridden(Placement placement) const;

    std::shared_ptr<MovieContext> m_context;
    const ClipDefinition& m_definition;
    Clip* m_parentClip;
    std::unique_ptr<ClipSound> m_sound;
    std::unique_ptr<DisplayList> m_displayList;
    bool m_onStage = true;

    QTransform m_matrix;
    bool m_authoredVisible = true;
    qreal m_authoredAlpha = 1;

    std::optional<bool> m_visible;
    std::optional<qreal> m_alpha;
    QColor m_tintColor = Qt::black;
    qreal m_tintAmount = 0;
    std::optional<DropShadow> m_shadow;
};

}  // namespace kalvo
