#pragma once

#include "writer/Statement.h"

namespace kalvo::writer {

// Splits the text of a movie source into statements. Knows no command.
class SourceParser {
public:
    SourceParser(QString text, QString fileName);

    Block parse();

private:
    Block block(const QString& openedAt);
    Statement statement();
    Word word();
    QString quotedText();
    void skipBlanks();
    QChar peek(int ahead = 0) const;
    bool atEnd() const { return m_position >= m_text.size(); }
    QString place() const;

    QString m_text;
    QString m_fileName;
    qsizetype m_position = 0;
    int m_line = 1;
};

}  // namespace kalvo::writer
