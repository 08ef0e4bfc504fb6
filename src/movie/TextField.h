#pragma once

#include <QColor>
#include <QObject>
#include <QRectF>
#include <memory>
#include <optional>

namespace kalvo {

class Clip;
class Drawing;
struct Placement;
struct TextFieldDefinition;

// What is left out stays as it is.
struct TextFormat {
    std::optional<QString> font;
    std::optional<qreal> size;
    std::optional<QColor> color;
    std::optional<bool> bold;
    std::optional<Qt::Alignment> align;
};

// A text of a content movie that can be read and written; see Clip::textField(). Characters that
// the movie's own font lacks are drawn in IPAPGothic.
class TextField : public QObject {
    Q_OBJECT

public:
    ~TextField() override;

    QString name() const { return objectName(); }

    // Without markup; lines are parted by "\n".
    QString text() const;
    void setText(const QString& text);
    // Knows p, br, li, font, b, i and u; other tags are dropped.
    void setHtml(const QString& html);
    // For the whole text, and for any that is set later.
    void setFormat(const TextFormat& format);

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    // The field's box, in the movie's pixels.
    QRectF bounds() const;

private:
    friend class DisplayList;
    friend class SceneBuilder;
    struct State;

    TextField(TextFieldDefinition definition, Clip& holder);

    void follow(const Placement& placement);
    QRectF box() const;
    std::shared_ptr<const Drawing> drawing() const;
    void noteChange();

    Clip& m_holder;
    std::unique_ptr<State> m_state;
    bool m_visible = true;
};

}  // namespace kalvo
