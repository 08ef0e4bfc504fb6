#include "movie/TextField.h"

#include "movie/Clip.h"
#include "movie/text/FieldLayout.h"
#include "movie/tree/MovieContext.h"

namespace kalvo {

struct TextField::State {
    TextFieldDefinition definition;
    StyledText text;
    QTransform matrix;
    std::shared_ptr<const Drawing> drawing;
};

TextField::TextField(TextFieldDefinition definition, Clip& holder)
    : m_holder(holder), m_state(new State{std::move(definition)}) {
    const TextFieldDefinition& field = m_state->definition;
    m_state->text = field.isHtml ? readHtml(field.text, field.style) : plainText(field.text, field.style);
    m_holder.context().liveWeight += field.weight();
}

TextField::~TextField() {
    m_holder.context().liveWeight -= m_state->definition.weight();
}

QString TextField::text() const {
    return withoutStyles(m_state->text);
}

void TextField::setText(const QString& text) {
    m_state->text = plainText(text, m_state->definition.style);
    noteChange();
}

void TextField::setHtml(const QString& html) {
    m_state->text = readHtml(html, m_state->definition.style);
    noteChange();
}

void TextField::setFormat(const TextFormat& format) {
    const auto applyTo = [&format](TextStyle& style) {
        style.fontName = format.font.value_or(style.fontName);
        style.size = format.size.value_or(style.size);
        style.color = format.color.value_or(style.color);
        style.bold = format.bold.value_or(style.bold);
        style.align = format.align.value_or(style.align);
    };
    applyTo(m_state->definition.style);
    for (TextSpan& span : m_state->text)
        applyTo(span.style);
    noteChange();
}

void TextField::setVisible(bool visible) {
    if (std::exchange(m_visible, visible) != visible)
        m_holder.context().noteChange();
}

QRectF TextField::bounds() const {
    return (m_state->matrix * m_holder.toMovie()).mapRect(box());
}

void TextField::follow(const Placement& placement) {
    setObjectName(placement.name);
    m_state->matrix = placement.matrix;
}

QRectF TextField::box() const {
    return m_state->definition.box;
}

std::shared_ptr<const Drawing> TextField::drawing() const {
    if (!m_state->drawing) {
        m_state->drawing = std::make_shared<Drawing>(
            layOutField(m_state->definition, m_state->text, *m_holder.context().library));
    }
    return m_state->drawing;
}

void TextField::noteChange() {
    m_state->drawing.reset();
    m_holder.context().noteChange();
}

}  // namespace kalvo
