#pragma once

#include "writer/Commands.h"

#include <QMap>

#include <list>

namespace kalvo::writer {

// Runs a movie source: variables, loops, definitions, includes and the commands with a block.
class Interpreter {
public:
    explicit Interpreter(QString libraryFolder);

    // The files of the source's `movie` blocks by their names, and under the empty name what it
    // draws outside them.
    QMap<QString, QByteArray> build(const QString& text, const QString& fileName,
                                    const QHash<QString, QString>& variables);

private:
    struct Context {
        Scope& scope;
        Canvas canvas;
    };

    void run(const Block& block, const Context& context);
    void run(const Statement& statement, const Context& context);
    void use(const Scope::Definition& definition, const Statement& statement, const Context& context,
             Arguments& arguments);
    void placeClip(const Block& block, Scope& scope, const Canvas& canvas, Arguments& arguments,
                   QPointF origin, const QString& name);

    void include(const Statement& statement, const Context& context, Arguments& arguments);
    void set(const Statement& statement, const Context& context, Arguments& arguments);
    void color(const Statement& statement, const Context& context, Arguments& arguments);
    void defaults(const Statement& statement, const Context& context, Arguments& arguments);
    void content(const Statement& statement, const Context& context, Arguments& arguments);
    void loop(const Statement& statement, const Context& context, Arguments& arguments);
    void clip(const Statement& statement, const Context& context, Arguments& arguments);
    void frames(const Statement& statement, const Context& context, Arguments& arguments);
    void movie(const Statement& statement, const Context& context, Arguments& arguments);

    QString m_libraryFolder;
    Commands m_commands;
    std::list<Block> m_included;  // definitions point into these
    QMap<QString, QByteArray> m_files;
    int m_depth = 0;
};

}  // namespace kalvo::writer
