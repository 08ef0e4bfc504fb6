// Reads any bytes as a manifest and browses its tree.

#include "app/menu/Manifest.h"
#include "support/Target.h"
#include "support/TreeRows.h"

using namespace kalvo;

void fuzzing::feed(const QByteArray& bytes) {
    if (auto tree = readManifest(bytes))
        browse(std::move(*tree));
}
