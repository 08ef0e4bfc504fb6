// Reads any bytes as a law to search, searches it and marks what is found.

#include "law/search/LawRows.h"
#include "support/Target.h"

using namespace kalvo;

void fuzzing::feed(const QByteArray& bytes) {
    auto law = readEgovLaw(bytes);
    if (!law)
        return;
    LawRows rows;
    rows.setLaw(std::move(*law));
    for (const char* word : {"の", "設備", "<", "a"}) {
        for (int row = 0; row < std::min(rows.rowCount(), 4); ++row)
            rows.displayXml(row);
        rows.search(word);
    }
}
