#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace kalvo::writer {

// A fault in a movie source. Thrown inside the writer only: its entry points return a Result.
struct SourceError {
    QString message;
    QString place = {};  // "file:line", filled in by the statement that was running
};

// One argument as written: `value` or `key=value`.
struct Word {
    QString key;
    QString text;
    bool quoted = false;
};

// One line of a movie source, with its `{ }` block if it has one.
struct Statement {
    QString command;
    std::vector<Word> words;
    std::optional<std::vector<Statement>> block;
    QString place;
};

using Block = std::vector<Statement>;

}  // namespace kalvo::writer
