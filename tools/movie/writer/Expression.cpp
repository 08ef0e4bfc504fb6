/*
 * Works out the values of words, with text as the only value type: numbers are parsed from text
 * for a calculation and printed back after it. valueOf() decides whether a word is literal, has
 * variables put in, or is calculated. Calculator does the parsing and evaluates as it goes,
 * without building a tree, so both sides of an operator and all the values of a function are
 * worked out before combine() or callFunction() sees them. Failures leave as SourceError without a
 * place, which the interpreter adds.
 */
#include "writer/Expression.h"

#include <QRegularExpression>
#include <QtMath>

#include <functional>
#include <map>

namespace kalvo::writer {

namespace {

// Twelve digits hide binary rounding, so 0.1 + 0.2 gives 0.3, and results below 1e-9 become 0, so
// sin(180) gives 0. Truth values pass through here too, as 1 and 0. Division by zero and the root
// of a negative number end in the error.
QString toText(double number) {
    if (!std::isfinite(number))
        throw SourceError{"the calculation has no finite result"};
    return QString::number(std::abs(number) < 1e-9 ? 0 : number, 'g', 12);
}

QString callFunction(const QString& name, const QStringList& values) {
    using Values = const QStringList&;
    const auto numeric = [](double (*function)(double)) {
        return [function](Values v) { return toText(function(toNumber(v[0]))); };
    };
    // The number in front of a function is how many values it takes. Angles are in degrees, and
    // angle(x, y) takes x first: angle(0, 1) is 90. Lists are texts split by bars: count of
    // "a|b|c" is 3 and of an empty text 0. item counts from 1 and gives an empty text outside the
    // list. pad(7, 3) gives 007. Both choices of if have been worked out by now, so an error in
    // the one not chosen still stops the source.
    static const std::map<QString, std::pair<int, std::function<QString(Values)>>> functions = {
        {"sin", {1, numeric([](double x) { return std::sin(qDegreesToRadians(x)); })}},
        {"cos", {1, numeric([](double x) { return std::cos(qDegreesToRadians(x)); })}},
        {"sqrt", {1, numeric([](double x) { return std::sqrt(x); })}},
        {"exp", {1, numeric([](double x) { return std::exp(x); })}},
        {"abs", {1, numeric([](double x) { return std::abs(x); })}},
        {"floor", {1, numeric([](double x) { return std::floor(x); })}},
        {"angle",
         {2, [](Values v) { return toText(qRadiansToDegrees(std::atan2(toNumber(v[1]), toNumber(v[0])))); }}},
        {"min", {2, [](Values v) { return toText(std::min(toNumber(v[0]), toNumber(v[1]))); }}},
        {"max", {2, [](Values v) { return toText(std::max(toNumber(v[0]), toNumber(v[1]))); }}},
        {"if", {3, [](Values v) { return isTrue(v[0]) ? v[1] : v[2]; }}},
        {"pad", {2, [](Values v) { return v[0].rightJustified(int(toNumber(v[1])), '0'); }}},
        {"count", {1, [](Values v) { return toText(v[0].isEmpty() ? 0 : v[0].count('|') + 1); }}},
        {"item", {2, [](Values v) { return v[0].split('|').value(int(toNumber(v[1])) - 1); }}},
    };
    const auto found = functions.find(name);
    if (found == functions.end())
        throw SourceError{"unknown function \"" + name + '"'};
    const auto& [count, function] = found->second;
    // The functions index their values unchecked, so the count must be right before the call.
    if (values.size() != count)
        throw SourceError{QString("%1() takes %2 values").arg(name).arg(count)};
    return function(values);
}

QString combine(const QString& sign, const QString& left, const QString& right) {
    if (sign == "||")
        return toText(isTrue(left) || isTrue(right));
    if (sign == "&&")
        return toText(isTrue(left) && isTrue(right));
    // Equality compares texts, not numbers: 1 == 1.0 is false, while 1 <= 1.0 is true.
    if (sign == "==" || sign == "!=")
        return toText((left == right) == (sign == "=="));

    const double a = toNumber(left);
    const double b = toNumber(right);
    // Only <= and >= reach this line with two characters, so the cases below need just the first
    // one.
    const bool orEqual = sign.size() == 2 && a == b;
    switch (sign[0].toLatin1()) {
        case '<':
            return toText(a < b || orEqual);
        case '>':
            return toText(a > b || orEqual);
        case '+':
            return toText(a + b);
        case '-':
            return toText(a - b);
        case '*':
            return toText(a * b);
        case '/':
            return toText(a / b);
        default:
            // What is left is %, whose result keeps the sign of the left side: -1 % 3 is -1.
            return toText(std::fmod(a, b));
    }
}

// Works out one expression by recursive descent.
class Calculator {
public:
    // Both references are kept, so the text and the scope must outlive the calculator.
    Calculator(const QString& text, const Scope& scope) : m_text(text), m_scope(scope) {}

    QString whole() {
        const QString value = binary(0);
        if (m_position < m_text.size())
            fail();
        return value;
    }

    // The variable or bracket that follows the $ at `position`; moves `position` past it.
    QString insertion(qsizetype& position) {
        // A variable ends right after its name, without skipping spaces, so the text that follows
        // stays as written. In "$(1+2)px" the bracket gives 3 and `position` then stands at the p.
        m_position = position + 1;
        const QString value = m_text.mid(m_position, 1) == "(" ? operand() : variable();
        position = m_position;
        return value;
    }

private:
    QString binary(size_t level) {
        // Levels run from the loosest binding to the tightest. Within one level, <= must stand
        // before <, since take() accepts a prefix and would leave the = behind.
        static const std::vector<QStringList> levels = {
            {"||"}, {"&&"}, {"==", "!=", "<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}};
        if (level == levels.size())
            return operand();
        QString value = binary(level + 1);
        for (;;) {
            // The search has a side effect: the sign that matches is also consumed.
            const auto sign = std::ranges::find_if(levels[level], [this](auto& s) { return take(s); });
            if (sign == levels[level].end())
                return value;
            // The right side is read one level tighter, which groups from the left: 10-4-3 is 3.
            // In 2+3*4 the right side of + comes back as 12, giving 14.
            value = combine(*sign, value, binary(level + 1));
        }
    }

    QString operand() {
        static const QRegularExpression number(R"((\d+\.?\d*|\.\d+)(e[-+]?\d+)?)");
        static const QRegularExpression quoted(R"("[^"]*"|'[^']*')");
        // This first take() also skips spaces even when it finds no minus, which match() below
        // relies on, as it does not skip any.
        if (take("-"))
            return toText(-toNumber(operand()));
        if (take("(")) {
            const QString value = binary(0);
            expect(")");
            return value;
        }
        if (take("$"))
            return variable();
        if (const QString digits = match(number); !digits.isEmpty())
            return digits;
        // An empty quoted text still matches its two quotes, so it is not mistaken for a failed
        // match.
        if (const QString text = match(quoted); !text.isEmpty())
            return text.mid(1, text.size() - 2);

        // A bare word is a variable unless a bracket follows; then it is a function, which needs
        // at least one value.
        const QString word = name();
        if (!take("("))
            return m_scope.variable(word);
        QStringList values;
        do
            values << binary(0);
        while (take(","));
        expect(")");
        return callFunction(word, values);
    }

    QString variable() {
        const bool braced = take("{");
        const QString value = m_scope.variable(name());
        if (braced)
            expect("}");
        return value;
    }

    QString name() {
        static const QRegularExpression pattern("[A-Za-z_][A-Za-z0-9_]*");
        const QString word = match(pattern);
        if (word.isEmpty())
            fail();
        return word;
    }

    QString match(const QRegularExpression& pattern) {
        // Anchoring at the position keeps the pattern from finding a match further on and skipping
        // what lies between.
        const QString found = pattern
                                  .match(m_text, m_position, QRegularExpression::NormalMatch,
                                         QRegularExpression::AnchorAtOffsetMatchOption)
                                  .captured();
        m_position += found.size();
        return found;
    }

    bool take(const QString& sign) {
        while (m_position < m_text.size() && m_text[m_position].isSpace())
            ++m_position;
        const bool found = QStringView(m_text).mid(m_position).startsWith(sign);
        m_position += found ? sign.size() : 0;
        return found;
    }

    void expect(const QString& sign) {
        if (!take(sign))
            fail();
    }

    [[noreturn]] void fail() const { throw SourceError{"cannot work out \"" + m_text + '"'}; }

    const QString& m_text;
    const Scope& m_scope;
    qsizetype m_position = 0;
};

// Inserted values are not scanned again, so a $ inside a variable's value stays as it is.
QString withInsertions(const QString& text, const Scope& scope) {
    QString result;
    for (qsizetype i = 0; i < text.size();) {
        if (text[i] != '$') {
            result += text[i++];
        } else if (text.mid(i, 2) == "$$") {
            result += '$';
            i += 2;
        } else {
            result += Calculator(text, scope).insertion(i);
        }
    }
    return result;
}

}  // namespace

QString valueOf(const Word& word, const Scope& scope) {
    static const QRegularExpression loneVariable(R"(^\$\w+$)");
    static const QRegularExpression arithmetic(R"(^[-+*/()\d. ]*[-+*/][-+*/()\d. ]+$)");
    if (word.quoted)
        return withInsertions(word.text, scope);
    // An unquoted word that starts with a bracket is a calculation as a whole, so names in it need
    // no $.
    if (word.text.startsWith('('))
        return Calculator(word.text, scope).whole();
    // Without a $ nothing is calculated: 3-4 stays the text 3-4.
    if (!word.text.contains('$'))
        return word.text;

    // Values are put in as text before the arithmetic: with x at 5, $x+10 becomes 5+10 and then
    // 15. With x at 1+2, $x*2 becomes 1+2*2, which is 5. A lone $x keeps its value even if that
    // looks like a sum, such as 1-2.
    const QString text = withInsertions(word.text, scope);
    const bool calculated = !loneVariable.match(word.text).hasMatch() && arithmetic.match(text).hasMatch();
    return calculated ? Calculator(text, scope).whole() : text;
}

double toNumber(const QString& value) {
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        throw SourceError{'"' + value + "\" is not a number"};
    return number;
}

// Only an empty text, 0 and no are false; 0.0 and false count as true.
bool isTrue(const QString& value) {
    return !value.isEmpty() && value != "0" && value != "no";
}

}  // namespace kalvo::writer
