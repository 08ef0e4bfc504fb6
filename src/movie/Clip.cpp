#include "movie/Clip.h"

#include <QMetaMethod>

#include "movie/paint/SceneBuilder.h"
#include "movie/sound/ClipSound.h"
#include "movie/tree/DisplayList.h"
#include "movie/tree/MovieContext.h"

namespace kalvo {

Clip::Clip(std::shared_ptr<MovieContext> context, const ClipDefinition& definition, Clip* parentClip)
    : Timeline(definition.frameCount(), definition.labels, nullptr),
      m_context(std::move(context)),
      m_definition(definition),
      m_parentClip(parentClip),
      m_displayList(std::make_unique<DisplayList>(*this)),
      m_onStage(!parentClip || parentClip->m_onStage) {
    m_context->liveWeight += definition.weight;
    m_displayList->showFrame(1);
    play();
    // Made after play(), so that a movie which is stopped as soon as it has loaded stays silent.
    if (definition.stream || definition.startsSounds)
        m_sound = std::make_unique<ClipSound>(*m_context, definition);
    wake();
}

Clip::~Clip() {
    m_context->liveWeight -= m_definition.weight;
}

Clip* Clip::holderOf(QString& path) {
    QStringList names = path.split('.');
    path = names.takeLast();
    Clip* holder = this;
    for (const QString& name : names)
        holder = holder ? holder->m_displayList->handOutClip(name) : nullptr;
    return holder;
}

Clip* Clip::child(const QString& path) {
    QString name = path;
    Clip* holder = holderOf(name);
    return holder ? holder->m_displayList->handOutClip(name) : nullptr;
}

TextField* Clip::textField(const QString& path) {
    QString name = path;
    Clip* holder = holderOf(name);
    return holder ? holder->m_displayList->handOutTextField(name) : nullptr;
}

QStringList Clip::childNames() const {
    return m_displayList->names();
}

Clip* Clip::streamingClip() {
    return m_definition.stream ? this : m_displayList->handOutStreamingClip();
}

int Clip::frameRate() const {
    return m_definition.stream ? m_definition.stream->frameRate() : framesPerSecond;
}

void Clip::setVisible(bool visible) {
    if (std::exchange(m_visible, visible) != visible)
        m_context->noteChange();
}

void Clip::setAlpha(qreal alpha) {
    alpha = qBound(0.0, alpha, 1.0);
    if (std::exchange(m_alpha, alpha) != alpha)
        m_context->noteChange();
}

void Clip::setTint(const QColor& color, qreal amount) {
    amount = qBound(0.0, amount, 1.0);
    if (color == m_tintColor && amount == m_tintAmount)
        return;
    m_tintColor = color;
    m_tintAmount = amount;
    m_context->noteChange();
}

void Clip::setDropShadow(std::optional<DropShadow> shadow) {
    m_shadow = shadow;
    m_context->noteChange();
}

QRectF Clip::bounds() const {
    return SceneBuilder::measure(*this).area;
}

bool Clip::takesPresses() const {
    return isSignalConnected(QMetaMethod::fromSignal(&Clip::pressed)) ||
           isSignalConnected(QMetaMethod::fromSignal(&Clip::released));
}

bool Clip::isMoving() const {
    return m_onStage && isPlaying() && (totalFrames() > 1 || (m_sound && m_sound->waitsForFirstTick()));
}

int Clip::frameAtTick() {
    const auto heard = m_sound ? m_sound->tick(currentFrame()) : std::nullopt;
    return heard ? *heard : Timeline::frameAtTick();
}

void Clip::buildFrame(Move move) {
    const bool changed = m_displayList->showFrame(currentFrame());
    if (m_sound && m_onStage)
        m_sound->enterFrame(currentFrame(), move == Move::Jump);
    if (changed)
        m_context->noteChange();
}

void Clip::playStateSet() {
    if (m_sound)
        m_sound->setRunning(m_onStage && isPlaying(), currentFrame());
}

QTransform Clip::toMovie() const {
    return m_parentClip ? m_matrix * m_parentClip->toMovie() : m_matrix;
}

void Clip::follow(const Placement& placement) {
    setObjectName(placement.name);
    m_matrix = placement.matrix;
    m_authoredVisible = placement.visible;
    m_authoredAlpha = placement.color.alpha();
}

Placement Clip::overridden(Placement placement) const {
    placement.visible = isVisible();
    if (m_alpha) {
        placement.color.multiply[3] = float(*m_alpha);
        placement.color.add[3] = 0;
    }
    if (m_tintAmount > 0)
        placement.color = placement.color.then(ColorTransform::tint(m_tintColor, m_tintAmount));
    if (m_shadow) {
        placement.filters.push_back(
            Filter::dropShadow(m_shadow->distance, m_shadow->angleDegrees, m_shadow->color, m_shadow->blur));
    }
    return placement;
}

void Clip::setOnStage(bool onStage) {
    if (std::exchange(m_onStage, onStage) == onStage)
        return;
    playStateSet();
    wake();
    for (const auto& [depth, child] : m_displayList->children()) {
        if (child.clip)
            child.clip->setOnStage(onStage);
    }
}

}  // namespace kalvo
