/*
 * Walks the parsed statements and runs them as it goes, drawing on the canvas in the current
 * Context. Blocks of if, for, clip and frames share the scope around them, while definitions and
 * movie blocks get a scope of their own. A clip or symbol draws on a fresh timeline that is then
 * placed on the outer one. Definitions keep pointers to statements and scopes, so parsed blocks
 * must stay alive and in place while the source runs. Finished movies gather in m_files, so one
 * interpreter serves one build.
 */
#include "writer/Interpreter.h"

#include "writer/Expression.h"
#include "writer/SourceParser.h"

#include <QDir>
#include <QFile>

namespace kalvo::writer {

namespace {

// Returns a reference into the statement, which must outlive its use.
const Block& blockOf(const Statement& statement) {
    if (!statement.block)
        throw SourceError{statement.command + " lacks its { } block"};
    return *statement.block;
}

}  // namespace

Interpreter::Interpreter(QString libraryFolder)
    : m_libraryFolder(std::move(libraryFolder)), m_commands(shapeCommands()) {
    m_commands.insert(textCommands());
    m_commands.insert(timelineCommands());
}

QMap<QString, QByteArray> Interpreter::build(const QString& text, const QString& fileName,
                                             const QHash<QString, QString>& variables) {
    Scope scope{.variables = variables, .colors = {{"black", "#000000"}, {"white", "#ffffff"}}};
    MovieWriter main;
    // The parsed block is a temporary that lives until this call ends, which is long enough for
    // the definitions that point into it.
    run(SourceParser(text, fileName).parse(), {scope, {main, main.timeline}});
    // The main movie is left out only if there are movie blocks and nothing is drawn outside them.
    // A source that draws nothing at all still gives one empty movie.
    if (m_files.isEmpty() || !main.timeline.isEmpty())
        m_files[{}] = main.file();
    return m_files;
}

void Interpreter::run(const Block& block, const Context& context) {
    // Definitions, includes and plain nested blocks all count here, so endless recursion ends in
    // an error before the stack runs out.
    if (++m_depth > 100)
        throw SourceError{"nested too deeply: does a definition or an include use itself?"};
    std::optional<bool> lastCondition;
    for (const Statement& statement : block) {
        try {
            // Taking the condition out clears it for the next statement, so an else works only
            // directly after its if, and a second else is refused.
            const std::optional<bool> before = std::exchange(lastCondition, std::nullopt);
            if (statement.command == "if") {
                Arguments arguments(statement, context.scope);
                lastCondition = isTrue(arguments.next("condition"));
                arguments.finish();
                if (*lastCondition)
                    run(blockOf(statement), context);
            } else if (statement.command == "else") {
                if (!before || !statement.words.empty())
                    throw SourceError{"else must follow an if, and takes only a block"};
                if (!*before)
                    run(blockOf(statement), context);
            } else {
                run(statement, context);
            }
        } catch (SourceError& error) {
            // The innermost statement gives the error its place. On the way out, uses of
            // definitions add themselves to the message, but only at depths below 10, which keeps
            // the trail short in a runaway recursion.
            if (error.place.isEmpty())
                error.place = statement.place;
            else if (context.scope.find(&Scope::definitions, statement.command) && m_depth < 10)
                error.message += ", in " + statement.command + " at " + statement.place;
            --m_depth;
            throw;
        }
    }
    --m_depth;
}

void Interpreter::run(const Statement& statement, const Context& context) {
    using Handler = void (Interpreter::*)(const Statement&, const Context&, Arguments&);
    static const QHash<QString, Handler> handlers = {
        {"include", &Interpreter::include}, {"set", &Interpreter::set},
        {"color", &Interpreter::color},     {"defaults", &Interpreter::defaults},
        {"content", &Interpreter::content}, {"for", &Interpreter::loop},
        {"clip", &Interpreter::clip},       {"group", &Interpreter::clip},
        {"frames", &Interpreter::frames},   {"movie", &Interpreter::movie}};

    const QString& command = statement.command;
    // These are handled before Arguments is made, because their words are parameters to be kept
    // unevaluated until the definition is used.
    if (command == "define" || command == "symbol") {
        if (statement.words.empty() || !statement.block)
            throw SourceError{command + " needs a name and a { } block"};
        const QString& name = statement.words.front().text;
        if (handlers.contains(name) || m_commands.contains(name))
            throw SourceError{'"' + name + "\" is a built-in command"};
        // A definition exists from the moment this runs, so it must come before its first use. The
        // scope is kept as its home, where its body later looks up names.
        context.scope.definitions[name] = {&statement, &context.scope};
        return;
    }

    // Commands with handlers come first, then definitions, then the plain drawing commands.
    // finish() runs once the chosen one has taken its arguments.
    Arguments arguments(statement, context.scope);
    if (const Handler handler = handlers.value(command))
        (this->*handler)(statement, context, arguments);
    else if (const auto* definition = context.scope.find(&Scope::definitions, command))
        use(Scope::Definition(*definition), statement, context, arguments);
    else if (!m_commands.contains(command))
        throw SourceError{"unknown command \"" + command + '"'};
    else if (statement.block)
        throw SourceError{command + " takes no block"};
    else
        m_commands[command](context.canvas, arguments);
    arguments.finish();
}

// A symbol becomes a clip with its own timeline and takes its origin before its parameters; a
// define draws straight onto the caller's canvas.
void Interpreter::use(const Scope::Definition& definition, const Statement& statement, const Context& context,
                      Arguments& arguments) {
    static const Block nothing;
    const Statement& source = *definition.statement;
    const bool isSymbol = source.command == "symbol";
    const QPointF origin = isSymbol ? arguments.nextPoint() : QPointF();

    // Names are looked up from where the definition was made, not from where it is used; the
    // caller is kept only for content. Without a block, content gets an empty one, so that it
    // draws nothing instead of finding the content of an enclosing definition.
    Scope scope{.outer = definition.home,
                .content = statement.block ? &*statement.block : &nothing,
                .caller = &context.scope};
    // The first word is the definition's own name. A parameter given by name wins and uses up no
    // positional value. A default is worked out in the new scope, so it can use earlier
    // parameters: with w given as 10, a default of $w for the next one gives 10.
    for (auto parameter = source.words.begin() + 1; parameter != source.words.end(); ++parameter) {
        const bool required = parameter->key.isEmpty();
        const QString name = required ? parameter->text : parameter->key;
        if (const auto given = arguments.option(name))
            scope.variables[name] = *given;
        else
            scope.variables[name] =
                required || arguments.hasMore() ? arguments.next(name) : valueOf(*parameter, scope);
    }
    if (isSymbol)
        placeClip(*source.block, scope, context.canvas, arguments, origin,
                  arguments.option("name").value_or(""));
    else
        run(*source.block, {scope, context.canvas});
}

void Interpreter::placeClip(const Block& block, Scope& scope, const Canvas& canvas, Arguments& arguments,
                            QPointF origin, const QString& name) {
    // The block must be finished before defineClip(), which writes out the timeline as it stands
    // at that moment.
    TimelineWriter timeline;
    run(block, {scope, {canvas.movie, timeline}});
    canvas.place(canvas.movie.defineClip(timeline), origin, arguments, name);
}

void Interpreter::include(const Statement& statement, const Context& context, Arguments& arguments) {
    const QString name = arguments.next("file name");
    // Only the last field, the line number, is dropped, so a colon inside the path survives:
    // C:/a/b:12 gives C:/a/b.
    const QString besideSource = QFileInfo(statement.place.section(':', 0, -2)).path();
    for (const QString& folder : {besideSource, m_libraryFolder}) {
        QFile file(QDir(folder).filePath(name));
        if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            // Included blocks are kept in a list because it does not move its elements when a
            // nested include adds another. The block runs in the includer's scope, so its
            // variables and definitions remain there.
            m_included.push_back(SourceParser(QString::fromUtf8(file.readAll()), file.fileName()).parse());
            return run(m_included.back(), context);
        }
    }
    throw SourceError{"cannot find \"" + name + '"'};
}

void Interpreter::set(const Statement&, const Context& context, Arguments& arguments) {
    const QString name = arguments.next("name");
    // This writes to the current scope only: inside a define it hides an outer variable of the
    // same name and leaves that one unchanged.
    context.scope.variables[name] = arguments.next("value");
}

void Interpreter::color(const Statement&, const Context& context, Arguments& arguments) {
    const QString name = arguments.next("name");
    const QColor value = arguments.toColor(arguments.next("colour"));
    // The alpha goes last, as in #ff000080 for red with alpha 128; Qt's own eight-digit form has
    // it first.
    context.scope.colors[name] = value.name() + QString::asprintf("%02x", value.alpha());
}

void Interpreter::defaults(const Statement&, const Context& context, Arguments& arguments) {
    const QString command = arguments.next("command");
    for (const QString& key : arguments.keys())
        context.scope.defaults[command + ' ' + key] = *arguments.option(key);
}

void Interpreter::content(const Statement&, const Context& context, Arguments&) {
    // A movie block inside a definition has a scope without content, so the search goes outward.
    // The block then runs with its caller's variables but draws on the canvas where content
    // stands.
    const Scope* scope = &context.scope;
    while (scope && !scope->content)
        scope = scope->outer;
    if (!scope)
        throw SourceError{"content belongs inside a define or a symbol"};
    run(*scope->content, {*scope->caller, context.canvas});
}

void Interpreter::loop(const Statement& statement, const Context& context, Arguments& arguments) {
    QStringList names = {arguments.next("variable")};
    // Several names take several values a turn: x y in 1 2 3 4 runs twice, with 1 and 2, then with
    // 3 and 4.
    while (names.last() != "in" && names.last() != "from")
        names << arguments.next("\"in\" or \"from\"");
    const bool counts = names.takeLast() == "from";
    if (names.isEmpty())
        throw SourceError{"for lacks its variable"};

    if (!counts) {
        while (arguments.hasMore()) {
            for (const QString& name : names)
                context.scope.variables[name] = arguments.next("last value for " + name);
            run(blockOf(statement), context);
        }
        return;
    }
    const double first = arguments.nextNumber("first value");
    if (arguments.next("\"to\"") != "to")
        throw SourceError{"for lacks its \"to\""};
    const double last = arguments.nextNumber("last value");
    const double step = arguments.number("step", 1);
    if (step == 0)
        throw SourceError{"the step is 0"};
    // The end is included, and the tolerance saves it from rounding: 0.3 / 0.1 comes out just
    // below 3, yet 0 to 0.3 by 0.1 must reach 0.3. Counting 5 to 1 by -2 gives 5, 3, 1, and a step
    // away from the end gives no turns.
    for (int i = 0; i <= (last - first) / step + 1e-9; ++i) {
        // Multiplying, rather than adding the step each time, keeps rounding errors from building
        // up.
        context.scope.variables[names.first()] = QString::number(first + i * step, 'g', 12);
        run(blockOf(statement), context);
    }
}

void Interpreter::clip(const Statement& statement, const Context& context, Arguments& arguments) {
    const QString name = statement.command == "clip" ? arguments.next("name") : QString();
    // The origin is optional and is the zero point if no positional value is left.
    const QPointF origin = arguments.hasMore() ? arguments.nextPoint() : QPointF();
    placeClip(blockOf(statement), context.scope, context.canvas, arguments, origin, name);
}

void Interpreter::frames(const Statement& statement, const Context& context, Arguments& arguments) {
    TimelineWriter& timeline = context.canvas.timeline;
    // The old range is kept to be restored after the block. The new one replaces it and is not
    // relative to it, so frames 10 20 inside frames 5 30 means 10 to 20.
    const int from = std::exchange(timeline.from, context.canvas.toFrame(arguments.next("first frame")));
    const int until = std::exchange(timeline.until, context.canvas.toFrame(arguments.next("last frame")));
    timeline.extendTo(timeline.until);
    if (arguments.hasMore())
        timeline.addLabel(timeline.from, arguments.next("label"));
    run(blockOf(statement), context);
    timeline.from = from;
    timeline.until = until;
}

void Interpreter::movie(const Statement& statement, const Context& context, Arguments& arguments) {
    const QString name = arguments.next("file name");
    if (name.isEmpty() || m_files.contains(name))
        throw SourceError{"each movie needs a file name of its own, not \"" + name + '"'};
    // What the block sets stays in this scope, though it can read everything outside.
    Scope scope{.outer = &context.scope};
    MovieWriter inner;
    // The header is copied as it stands now, so earlier settings carry over and changes inside the
    // block affect only this movie.
    inner.header = context.canvas.movie.header;
    run(blockOf(statement), {scope, {inner, inner.timeline}});
    m_files[name] = inner.file();
}

}  // namespace kalvo::writer
