/*
 * Cuts source text into nested statements in a single pass, by recursive descent. block gathers
 * statements, statement gathers words, and a { makes statement call block again; they all move the
 * shared m_position forward. m_line is raised wherever a line break is consumed, because place()
 * builds the position for errors and statements from it. A break that ends a statement is left for
 * block to consume, which keeps the count right.
 */
#include "writer/SourceParser.h"

namespace kalvo::writer {

namespace {

bool endsStatement(QChar c) {
    return c == '\n' || c == ';' || c == '}';
}

}  // namespace

SourceParser::SourceParser(QString text, QString fileName)
    : m_text(std::move(text)), m_fileName(std::move(fileName)) {}

Block SourceParser::parse() {
    // An empty place marks the outermost block, where } is a fault and the end of the text is not.
    // A real place contains a colon and so cannot be mistaken for it.
    return block({});
}

Block SourceParser::block(const QString& openedAt) {
    Block statements;
    for (skipBlanks(); !atEnd(); skipBlanks()) {
        if (!endsStatement(peek())) {
            statements.push_back(statement());
            continue;
        }
        const QChar c = m_text[m_position++];
        if (c == '\n')
            ++m_line;
        if (c == '}' && openedAt.isEmpty())
            throw SourceError{"} without {", place()};
        if (c == '}')
            return statements;
    }
    if (!openedAt.isEmpty())
        throw SourceError{"{ is never closed", openedAt};
    return statements;
}

Statement SourceParser::statement() {
    Statement result;
    result.place = place();
    const Word first = word();
    // This also catches a { at the start of a statement, where word() stops at once and returns no
    // text.
    if (first.text.isEmpty() || first.quoted || !first.key.isEmpty())
        throw SourceError{"a line must begin with a command", result.place};
    result.command = first.text;

    for (skipBlanks(); !atEnd() && !endsStatement(peek()); skipBlanks()) {
        if (peek() == '{') {
            ++m_position;
            result.block = block(result.place);
            // The block ends the statement, so what follows } on the same line begins a new one.
            break;
        }
        result.words.push_back(word());
    }
    return result;
}

Word SourceParser::word() {
    Word result;
    int keyLength = 0;
    while (peek(keyLength).isLetterOrNumber() || peek(keyLength) == '_')
        ++keyLength;
    // Letters count as a key only with = right behind them; otherwise nothing has been consumed
    // yet and they are read again as the text.
    if (keyLength > 0 && peek(keyLength) == '=') {
        result.key = m_text.mid(m_position, keyLength);
        m_position += keyLength + 1;
    }
    if (peek() == '"') {
        result.quoted = true;
        result.text = quotedText();
        return result;
    }

    // Blanks and braces belong to the word inside ( ) and ${ }.
    int open = 0;
    for (; !atEnd() && peek() != '\n'; ++m_position) {
        const QChar c = peek();
        // Inside brackets blanks and semicolons join the word, so ${a + b} is one word. A {
        // without $ before it, outside brackets, ends the word and is left to open a block.
        if (c == '(' || (c == '{' && result.text.endsWith('$')))
            ++open;
        else if (open > 0 && (c == ')' || c == '}'))
            --open;
        else if (open == 0 && (c.isSpace() || c == '{' || endsStatement(c)))
            break;
        result.text += c;
    }
    if (open > 0)
        throw SourceError{"a bracket is never closed", place()};
    return result;
}

QString SourceParser::quotedText() {
    // Kept from the start because the text may span lines, and an unclosed quote should be
    // reported where it began.
    const QString openedAt = place();
    QString text;
    for (++m_position; !atEnd(); ++m_position) {
        QChar c = peek();
        if (c == '"') {
            ++m_position;
            return text;
        }
        if (c == '\n')
            ++m_line;
        // Other backslashes stay as written: \d remains two characters. An escaped quote is passed
        // over here and so does not end the text.
        if (c == '\\' && (peek(1) == 'n' || peek(1) == '"' || peek(1) == '\\')) {
            c = m_text[++m_position];
            c = c == 'n' ? QChar('\n') : c;
        }
        text += c;
    }
    throw SourceError{"a quoted text is never closed", openedAt};
}

// Skips blanks, comments and the line break after a backslash.
void SourceParser::skipBlanks() {
    while (!atEnd() && peek() != '\n') {
        // Comments are looked for between words alone, so a//b stays one word. The line break
        // after a comment is left in place to end the statement.
        if (peek() == '/' && peek(1) == '/') {
            while (!atEnd() && peek() != '\n')
                ++m_position;
        } else if (peek() == '\\' && peek(1) == '\n') {
            m_position += 2;
            ++m_line;
        } else if (peek().isSpace()) {
            ++m_position;
        } else {
            return;
        }
    }
}

QChar SourceParser::peek(int ahead) const {
    // Past the end this gives a null character, which is no letter, blank or terminator, so
    // looking ahead needs no check of its own.
    return m_position + ahead < m_text.size() ? m_text[m_position + ahead] : QChar();
}

QString SourceParser::place() const {
    return m_fileName + ':' + QString::number(m_line);
}

}  // namespace kalvo::writer
