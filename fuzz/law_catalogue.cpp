// Reads any bytes as the law search's catalogue.

#include <QDir>

#include "law/search/LawCatalogue.h"
#include "support/Target.h"

using namespace kalvo;

void fuzzing::feed(const QByteArray& bytes) {
    const auto catalogue = readLawCatalogue(bytes);
    if (!catalogue)
        return;
    require(catalogue->labels.size() == catalogue->lawFiles.size(), "each label has its file");
    const QStringList pageFiles{catalogue->dataPathHtml, catalogue->dataPathCss, catalogue->dataPathXsl};
    for (const QString& name : catalogue->lawFiles + pageFiles) {
        const QString path = QDir::cleanPath("/cache/" + name);
        require(name.isEmpty() || (path == "/cache/" + name && path.count('/') == 2),
                "a file lies in the cache");
    }
}
