#include "player/scenes/SceneObject.h"

#include <QPainter>

#include "core/AVM1Loader.h"

namespace kalvo {
namespace {

QImage blankImage(QSize size, Qt::GlobalColor color) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

}  // namespace

SceneObject::SceneObject(QSize designSize, const QString& skinPath)
    : ScreenObject(skinPath), m_designSize(designSize) {}

SceneObject::~SceneObject() = default;

QImage SceneObject::snapshot(QSize size) const {
    QImage image = blankImage(size, Qt::white);
    if (image.isNull())
        return image;
    for (const auto& movie : m_movies)
        movie->drawInto(image, transformTo(size));
    paintOver(image);
    return image;
}

QImage SceneObject::picture(QSize size) const {
    QImage image = isPainted() ? blankImage(size, Qt::transparent) : QImage();
    if (!image.isNull())
        paintOver(image);
    return image;
}

void SceneObject::show() {
    for (const auto& movie : m_movies)
        movie->gotoAndPlay(1);
    SceneObject::setPlaying(true);
}

void SceneObject::setPlaying(bool playing) {
    m_isPlaying = playing;
    for (const auto& movie : m_movies)
        movie->setFrozen(!playing);
}

void SceneObject::loadMovie(const QString& address, std::function<void(Movie&)> onLoaded) {
    auto* loader = new AVM1Loader(this);
    connect(this, &ScreenObject::retired, loader, &AVM1Loader::cancel);
    connect(loader, &AVM1Loader::completed, this, [this, loader, onLoaded](Movie* movie) {
        m_movies.push_back(loader->takeContent());
        movie->setFrozen(!m_isPlaying);
        onLoaded(*movie);
        emit changed();
        emit pictureChanged();
    });
    loader->load(address);
}

QVariantList SceneObject::movieList() const {
    QVariantList movies;
    for (const auto& movie : m_movies)
        movies.append(QVariant::fromValue(movie.get()));
    return movies;
}

QTransform SceneObject::transformTo(QSize size) const {
    return QTransform::fromScale(double(size.width()) / m_designSize.width(),
                                 double(size.height()) / m_designSize.height());
}

void SceneObject::paintOver(QImage& image) const {
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setTransform(transformTo(image.size()));
    paint(painter);
}

}  // namespace kalvo
