#pragma once

#include <QObject>
#include <functional>

#include "platform/Result.h"

namespace kalvo {

// The search's folder in private storage, which keeps copies of the content folder's laws and page
// files between runs. Names are bare file names.
class LawCache : public QObject {
public:
    using Check = std::function<Status(const QByteArray& bytes)>;

    LawCache(QString contentFolder, QObject* parent);

    static QString folder();
    static QString pathOf(const QString& name) { return folder() + '/' + name; }
    static bool has(const QString& name);
    // Archives are listed in catalogues but never fetched.
    static bool isDownloadable(const QString& name) { return !name.isEmpty() && name.indexOf(".zip") < 1; }

    // Replaces the copy, whole, if the file arrives and passes the check. Then calls `onDone` with
    // whether it did.
    void download(const QString& name, Check check, std::function<void(bool stored)> onDone);

private:
    QString m_contentFolder;
};

}  // namespace kalvo
