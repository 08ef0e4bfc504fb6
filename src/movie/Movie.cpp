#include "movie/Movie.h"

#include "movie/paint/SceneBuilder.h"
#include "movie/paint/ScenePainter.h"
#include "movie/tree/MovieContext.h"

namespace kalvo {
namespace {

// A finger is no needle: anywhere in the box of a shape or a text counts as on it.
bool covers(const SceneItem& item, QPointF point) {
    const auto anyCovers = [point](const std::vector<SceneItem>& items) {
        return std::ranges::any_of(items, [point](const SceneItem& each) { return covers(each, point); });
    };
    if (!item.area.contains(point) || (!item.mask.empty() && !anyCovers(item.mask)))
        return false;
    return item.children.empty() ? item.box.contains(item.matrix.inverted().map(point))
                                 : anyCovers(item.children);
}

Clip* pressableIn(const SceneItem& item, QPointF point) {
    if (!covers(item, point))
        return nullptr;
    for (auto child = item.children.rbegin(); child != item.children.rend(); ++child) {
        if (Clip* clip = pressableIn(*child, point))
            return clip;
    }
    return item.clip && item.clip->takesPresses() ? item.clip : nullptr;
}

}  // namespace

Result<std::unique_ptr<Movie>> Movie::fromBytes(const QByteArray& bytes) {
    auto library = Library::read(bytes);
    if (!library)
        return library.error();
    return std::unique_ptr<Movie>(new Movie(std::make_shared<MovieContext>(std::move(*library))));
}

Movie::Movie(const std::shared_ptr<MovieContext>& context)
    : Clip(context, context->library->main(), nullptr) {
    context->noteChange = [this] { emit changed(); };
}

Movie::~Movie() {
    context().noteChange = [] {};
}

QSizeF Movie::stageSize() const {
    return context().library->file().stage.size();
}

QColor Movie::backgroundColor() const {
    return context().library->backgroundColor();
}

void Movie::setVolume(qreal volume) {
    context().volume = qBound(0.0, volume, 1.0);
}

void Movie::drawInto(QImage& image, const QTransform& transform) const {
    const QImage::Format format = image.format();
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    ScenePainter().paint(SceneBuilder::forPainting(*this, transform), image, {image.rect()});
    image.convertTo(format);
}

QImage Movie::toImage(qreal scale, const QColor& background) const {
    constexpr qreal longestSide = 16'384;
    const QRectF stage = context().library->file().stage;
    const QSizeF size = (stage.size() * scale).expandedTo({1, 1}).boundedTo({longestSide, longestSide});
    QImage image(size.toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    drawInto(image, QTransform::fromScale(scale, scale).translate(-stage.x(), -stage.y()));
    return image;
}

Clip* Movie::pressableClipAt(QPointF point) const {
    return pressableIn(SceneBuilder::forPresses(*this), point);
}

}  // namespace kalvo
