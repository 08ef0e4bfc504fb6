#include "site/crm/Query.h"

#include <QRegularExpression>

#include "site/crm/Row.h"

namespace kalvo::site {
namespace {

using Kind = Query::Condition::Kind;

// Keeps the first error and from then on sees the end of the text, which ends every loop.
class Parser {
public:
    explicit Parser(const QString& soql) {
        static const QRegularExpression token(R"('(?:[^'\\\n\r]|\\['"\\nrt])*+'|-?[\w.]+|!=|\S)");
        for (const auto& match : token.globalMatch(soql))
            m_tokens << match.captured();
    }

    Result<Query> parse() {
        expect("select");
        QStringList selected;
        do
            selected << next();
        while (accept(","));
        expect("from");
        readObject();
        for (const QString& name : selected) {
            const Query::Path path = pathOf(name);
            if (m_query.selected.contains(path))
                fail({"MALFORMED_QUERY: duplicate field selected: " + name});
            m_query.selected << path;
        }
        readClauses();
        if (!m_tokens.isEmpty())
            unexpected(next());
        return m_error ? Result<Query>(*m_error) : m_query;
    }

private:
    void readObject() {
        const auto object = ObjectType::named(next());
        if (!object)
            return fail(object.error());
        m_query.object = *object;
        const QStringList keywords = {"where", "order", "limit"};
        const bool hasAlias =
            !m_tokens.isEmpty() && !keywords.contains(m_tokens.first(), Qt::CaseInsensitive);
        m_alias = hasAlias ? next() : m_query.object->name;
    }

    void readClauses() {
        if (accept("where"))
            m_query.where = readCondition(0);
        if (accept("order")) {
            expect("by");
            m_query.orderBy = pathOf(next());
            m_query.descending = !accept("asc") && accept("desc");
        }
        if (accept("limit")) {
            const QString count = next();
            bool isNumber = false;
            m_query.limit = count.toUShort(&isNumber);
            if (!isNumber)
                unexpected(count);
        }
    }

    Query::Condition readCondition(int depth) {
        Query::Condition joined{.parts = {readComparison(depth)}};
        if (!m_tokens.isEmpty() && sameName(m_tokens.first(), "or"))
            joined.kind = Kind::any;
        while (accept(joined.kind == Kind::any ? "or" : "and"))
            joined.parts.push_back(readComparison(depth));
        return joined;
    }

    Query::Condition readComparison(int depth) {
        if (depth < 20 && accept("(")) {
            const Query::Condition inner = readCondition(depth + 1);
            expect(")");
            return inner;
        }
        Query::Condition comparison{.path = pathOf(next())};
        comparison.kind = accept("!=") ? Kind::unequal : Kind::equal;
        if (comparison.kind == Kind::equal)
            expect("=");
        comparison.value = readLiteral();
        return comparison;
    }

    QString readLiteral() {
        const QString token = next();
        if (sameName(token, "true") || sameName(token, "false"))
            return token;
        if (sameName(token, "null"))
            return {};
        if (token.size() < 2 || !token.startsWith('\''))
            unexpected(token);
        QString value;
        for (qsizetype i = 1; i < token.size() - 1; ++i) {
            static const QMap<QChar, QChar> escapes = {{'n', '\n'}, {'r', '\r'}, {'t', '\t'}};
            const bool isEscape = token[i] == '\\';
            i += isEscape ? 1 : 0;
            value += isEscape ? escapes.value(token[i], token[i]) : token[i];
        }
        return value;
    }

    Query::Path pathOf(const QString& text) {
        QStringList names = text.split('.');
        if (names.size() > 1 && sameName(names.first(), m_alias))
            names.removeFirst();
        Query::Path path;
        for (const ObjectType* object = m_query.object; !m_error && !names.isEmpty();) {
            const QString name = names.takeFirst();
            const bool isRelation = !names.isEmpty() && name.endsWith("__r", Qt::CaseInsensitive);
            const auto field = object->field(isRelation ? name.chopped(1) + 'c' : name);
            if (!field)
                fail(field.error());
            else if (!names.isEmpty() && (!isRelation || (*field)->refersTo.isEmpty()))
                fail({"INVALID_FIELD: Didn't understand relationship '" + name + "'"});
            else
                path << *field;
            if (!m_error && isRelation)
                object = *ObjectType::named((*field)->refersTo);
        }
        return path;
    }

    QString next() { return m_tokens.isEmpty() ? QString() : m_tokens.takeFirst(); }

    bool accept(const QString& word) {
        const bool found = !m_tokens.isEmpty() && sameName(m_tokens.first(), word);
        if (found)
            m_tokens.removeFirst();
        return found;
    }

    void expect(const QString& word) {
        if (!accept(word))
            unexpected(next());
    }

    void unexpected(const QString& token) { fail({"MALFORMED_QUERY: unexpected token: '" + token + "'"}); }

    void fail(const Error& error) {
        m_error = m_error.value_or(error);
        m_tokens.clear();
    }

    QStringList m_tokens;
    QString m_alias;
    Query m_query;
    std::optional<Error> m_error;
};

}  // namespace

Result<Query> Query::parse(const QString& soql) {
    return Parser(soql).parse();
}

}  // namespace kalvo::site
