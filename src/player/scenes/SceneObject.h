#pragma once

#include <QImage>
#include <QVariantList>

#include "stage/ScreenObject.h"

namespace kalvo {

class Movie;

// What a kept scene of a lesson becomes: movies, one over the other, and over them what it paints
// itself. The player gives its skin the size of the stage.
class SceneObject : public kalvo::ScreenObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(QVariantList movies READ movieList NOTIFY changed)
public:
    static constexpr QSize movieSize{600, 450};
    static constexpr QSize panelSize{800, 600};

    explicit SceneObject(QSize designSize, const QString& skinPath = "Player/scenes/SceneSkin.qml");
    ~SceneObject() override;

    // The scene as it stands now, on white and without the player's title. Null when memory is short.
    QImage snapshot(QSize size) const;
    // What the scene paints itself, at that size if it has a choice. Null when there is nothing.
    virtual QImage picture(QSize size) const;

    // Whether the lesson may start.
    virtual bool isReady() const { return true; }
    // Whether the narration waits while this scene is on show.
    virtual bool holdsNarration() const { return false; }
    // What the player writes over the scene.
    virtual QString title() const { return {}; }
    // The movie whose named clips the scene's effects work on, or null.
    virtual Movie* effectMovie() const { return nullptr; }

    // The scene comes on show from its start, or goes.
    virtual void show();
    virtual void leave() { setPlaying(false); }
    // Follows the lesson's pause and play.
    virtual void setPlaying(bool playing);

signals:
    void pictureChanged();
    // The scene that held the narration is over.
    void finished();

protected:
    // Lays the movie over those loaded before. A load that fails calls nothing.
    void loadMovie(const QString& address, std::function<void(Movie& movie)> onLoaded);
    virtual bool isPainted() const { return false; }
    // In design units.
    virtual void paint(QPainter&) const {}

private:
    QVariantList movieList() const;
    QTransform transformTo(QSize size) const;
    void paintOver(QImage& image) const;

    QSize m_designSize;
    std::vector<std::unique_ptr<Movie>> m_movies;
    bool m_isPlaying = false;
};

}  // namespace kalvo
