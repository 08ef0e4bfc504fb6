#pragma once

#include "writer/Statement.h"

#include <QHash>

namespace kalvo::writer {

// The names that a stretch of source can see. Each movie and each use of a definition has its own.
struct Scope {
    struct Definition {
        const Statement* statement;
        Scope* home;
    };

    Scope* outer = nullptr;
    QHash<QString, QString> variables = {};
    QHash<QString, QString> colors = {};
    QHash<QString, QString> defaults = {};  // keyed "command option"
    QHash<QString, Definition> definitions = {};

    // What `content` stands for: the block given to the definition, and where it was written.
    const Block* content = nullptr;
    Scope* caller = nullptr;

    template <typename T>
    const T* find(QHash<QString, T> Scope::*table, const QString& name) const {
        for (const Scope* scope = this; scope; scope = scope->outer) {
            const auto found = (scope->*table).constFind(name);
            if (found != (scope->*table).constEnd())
                return &found.value();
        }
        return nullptr;
    }

    QString variable(const QString& name) const {
        if (const QString* value = find(&Scope::variables, name))
            return *value;
        throw SourceError{"unknown variable \"" + name + '"'};
    }
};

}  // namespace kalvo::writer
