#include "writer/Arguments.h"

#include "writer/Expression.h"

namespace kalvo::writer {

Arguments::Arguments(const Statement& statement, const Scope& scope)
    : m_statement(statement), m_scope(scope) {
    for (const Word& word : statement.words) {
        if (word.key.isEmpty())
            m_values << valueOf(word, scope);
        else
            m_options[word.key] = valueOf(word, scope);
    }
}

QString Arguments::next(const QString& what) {
    if (m_values.isEmpty())
        throw SourceError{m_statement.command + " lacks its " + what};
    return m_values.takeFirst();
}

double Arguments::nextNumber(const QString& what) {
    return toNumber(next(what));
}

QPointF Arguments::nextPoint() {
    const double x = nextNumber("x");
    return {x, nextNumber("y")};
}

std::optional<QString> Arguments::option(const QString& key) {
    m_taken << key;
    if (m_options.contains(key))
        return m_options[key];
    if (const QString* value = m_scope.find(&Scope::defaults, m_statement.command + ' ' + key))
        return *value;
    return std::nullopt;
}

double Arguments::number(const QString& key, double otherwise) {
    const auto value = option(key);
    return value ? toNumber(*value) : otherwise;
}

bool Arguments::flag(const QString& key) {
    return isTrue(option(key).value_or(""));
}

int Arguments::choice(const QString& key, const QStringList& choices) {
    const int index = int(choices.indexOf(option(key).value_or(choices.first())));
    if (index < 0)
        throw SourceError{key + " must be one of: " + choices.join(", ")};
    return index;
}

QColor Arguments::toColor(const QString& text) const {
    QString code = text.section('/', 0, 0);
    if (const QString* named = m_scope.find(&Scope::colors, code))
        code = *named;
    if (code.size() == 9)  // QColor expects the opacity first
        code = '#' + code.right(2) + code.mid(1, 6);

    QColor color = code.startsWith('#') ? QColor::fromString(code) : QColor();
    if (!color.isValid())
        throw SourceError{"unknown colour \"" + text + '"'};
    if (text.contains('/'))
        color.setAlphaF(float(std::clamp(color.alphaF() * toNumber(text.section('/', 1)) / 100, 0.0, 1.0)));
    return color;
}

void Arguments::finish() const {
    if (hasMore())
        throw SourceError{m_statement.command + " has no use for \"" + m_values.first() + '"'};
    for (const QString& key : keys()) {
        if (!m_taken.contains(key))
            throw SourceError{m_statement.command + " has no option \"" + key + '"'};
    }
}

}  // namespace kalvo::writer
