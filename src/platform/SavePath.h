#pragma once

#include <QList>
#include <QString>

namespace kalvo {

// The file that a name typed into a save dialog stands for. A relative name counts from the folder on
// show, and an absolute one stands for itself. A name without an extension gets `extension`, and so
// does one that ends in a dot. Empty where the text names no file: nothing typed, or a folder.
QString savePath(const QString& folder, const QString& typed, const QString& extension);

// One folder of the way from the top of the file system down to a folder, as the path bar shows it.
struct FolderStep {
    QString name;
    QString path;

    bool operator==(const FolderStep&) const = default;
};

QList<FolderStep> foldersDownTo(const QString& folder);

}  // namespace kalvo
