#include "platform/SavePath.h"

#include <QDir>

namespace kalvo {

QString savePath(const QString& folder, const QString& typed, const QString& extension) {
    QString name = typed.section('/', -1);
    if (name.trimmed().isEmpty() || name == "." || name == "..")
        return {};
    if (!extension.isEmpty()) {
        const bool endsInDot = name.endsWith('.');
        while (name.endsWith('.'))
            name.chop(1);
        if (name.isEmpty())
            return {};
        if (endsInDot || !name.contains('.'))
            name += '.' + extension;
    }
    const QString typedFolder = typed.section('/', 0, -2, QString::SectionIncludeTrailingSep);
    return QDir::cleanPath(QDir(folder).absoluteFilePath(typedFolder + name));
}

QList<FolderStep> foldersDownTo(const QString& folder) {
    const QString path = QDir::cleanPath(QDir::fromNativeSeparators(folder));
    QList<FolderStep> steps;
    qsizetype end = path.indexOf('/');
    if (end < 0)
        return {{path, path}};
    // The top is "/" on Unix and a drive such as "C:/" on Windows.
    steps.append({path.first(end + 1), path.first(end + 1)});
    while (end + 1 < path.size()) {
        const qsizetype next = path.indexOf('/', end + 1);
        const qsizetype stop = next < 0 ? path.size() : next;
        steps.append({path.sliced(end + 1, stop - end - 1), path.first(stop)});
        end = stop;
    }
    return steps;
}

}  // namespace kalvo
