#include "law/search/LawCache.h"

#include <QFileInfo>

#include "core/Debug.h"
#include "platform/Files.h"
#include "platform/Http.h"

namespace kalvo {

LawCache::LawCache(QString contentFolder, QObject* parent)
    : QObject(parent), m_contentFolder(std::move(contentFolder)) {}

QString LawCache::folder() {
    return Files::instance().storagePath("data/egovlawdata");
}

bool LawCache::has(const QString& name) {
    return QFileInfo(pathOf(name)).isFile();
}

void LawCache::download(const QString& name, Check check, std::function<void(bool)> onDone) {
    const auto store = [name, check](const QByteArray& bytes) {
        const Status checked = check ? check(bytes) : Done{};
        return checked ? Files::instance().write(pathOf(name), bytes) : checked;
    };
    const QUrl source(m_contentFolder + QUrl::toPercentEncoding(name));
    Http::instance().get(source, this, [name, store, onDone](Result<QByteArray> body) {
        const Status stored = body ? store(*body) : body.error();
        if (!stored)
            doDebug("Law search:", name, stored.error().message);
        onDone(bool(stored));
    });
}

}  // namespace kalvo
