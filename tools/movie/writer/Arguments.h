#pragma once

#include "writer/Scope.h"

#include <QColor>
#include <QMap>
#include <QPointF>
#include <QSet>
#include <QStringList>

namespace kalvo::writer {

// The worked-out values of one statement. A command takes what it knows; whatever is left over
// is a slip of the author's and is reported by finish().
class Arguments {
public:
    Arguments(const Statement& statement, const Scope& scope);

    bool hasMore() const { return !m_values.isEmpty(); }
    QString next(const QString& what);
    double nextNumber(const QString& what);
    QPointF nextPoint();

    std::optional<QString> option(const QString& key);
    double number(const QString& key, double otherwise);
    bool flag(const QString& key);
    // The position in `choices` of the option's value; the first choice when it is not given.
    int choice(const QString& key, const QStringList& choices);
    QStringList keys() const { return m_options.keys(); }

    // "#rrggbb", "#rrggbbaa" or a named colour, optionally followed by "/percent" of opacity.
    QColor toColor(const QString& text) const;

    void finish() const;

private:
    const Statement& m_statement;
    const Scope& m_scope;
    QStringList m_values;
    QMap<QString, QString> m_options;
    QSet<QString> m_taken;
};

}  // namespace kalvo::writer
