#include "law/search/activityHoukiSearch.h"

#include <QGuiApplication>
#include <QInputMethod>

#include "core/AppRoot.h"
#include "core/Debug.h"
#include "core/SharedData.h"
#include "platform/Desktop.h"
#include "platform/Files.h"
#include "platform/Http.h"

namespace kalvo {
namespace {

// The page is downloaded content: the web's PDF files are all that it may hand to the system.
bool allowsLocationChange(const QUrl& target, bool /*isMainFrame*/) {
    const QString location = QUrl::fromPercentEncoding(target.toEncoded());
    const bool isOnWeb = target.scheme() == "http" || target.scheme() == "https";
    if (!location.contains(".pdf"))
        return isOnWeb || QStringList{"file", "data", "about"}.contains(target.scheme());
    if (isOnWeb)
        Desktop::instance().openUrl(QUrl(location));
    return false;
}

Status holdsLaw(const QByteArray& bytes) {
    const auto law = readEgovLaw(bytes);
    return law ? Status(Done{}) : law.error();
}

}  // namespace

activityHoukiSearch::activityHoukiSearch()
    : Activity("Law/search/HoukiSearchSkin.qml"),
      m_contentFolder(SharedData::contentAddress("/learningactivity/houki/egovlawdata/")),
      m_hdHeight(root().metrics().inLayoutUnits(root().metrics().setHdHeight)) {
    m_webView.allowsLocationChange = allowsLocationChange;
    m_webView.confineToFolder(LawCache::folder());
}

void activityHoukiSearch::creationComplete() {
    // Laws that are installed with the app seed the cache, and are restored at every opening.
    Files& files = Files::instance();
    if (const Status copied = files.copyTree(files.installPath("data"), files.storagePath("data")); !copied)
        doDebug("Law search:", copied.error().message);

    Http::instance().get(m_contentFolder + "kalvoELAWS.json", this,
                         [this](const Result<QByteArray>& json) { useCatalogue(json); });
    connect(&root(), &AppRoot::appSizeChanged, this, &activityHoukiSearch::layOut);
    layOut();
}

void activityHoukiSearch::layOut() {
    const double half = (root().height() - m_hdHeight) / 2;
    m_webView.setViewport({0, m_hdHeight + half, root().width(), half});
}

void activityHoukiSearch::useCatalogue(const Result<QByteArray>& json) {
    const auto catalogue = json ? readLawCatalogue(*json) : json.error();
    if (!catalogue)
        return doDebug("Law search: the catalogue:", catalogue.error().message);
    m_catalogue = *catalogue;
    for (const QString& name : {catalogue->dataPathHtml, catalogue->dataPathCss, catalogue->dataPathXsl}) {
        if (!LawCache::isDownloadable(name))
            continue;
        // A quick learner has picked a row before the page's files are there.
        m_cache.download(name, {}, [this, wasMissing = !LawCache::has(name)](bool stored) {
            if (stored && wasMissing && m_shownRow >= 0)
                loadItemPage();
        });
    }
    emit catalogueChanged();
}

void activityHoukiSearch::pickLaw(int index) {
    if (std::exchange(m_chosenLaw, index) == index)
        return;
    m_downloadAndViewBl = false;
    m_rows.setLaw({});
    resetSearch();
    const QString name = m_catalogue.lawFiles.value(index);
    if (LawCache::has(name))
        loadLaw(name);
    else if (LawCache::isDownloadable(name))
        downloadLaw(name);
    emit changed();
}

void activityHoukiSearch::downloadLaw(const QString& name) {
    m_downloadAndViewBl = true;
    m_cache.download(name, holdsLaw, [this, name](bool stored) {
        if (!m_downloadAndViewBl || name != m_catalogue.lawFiles.value(m_chosenLaw))
            return;
        m_downloadAndViewBl = false;
        if (stored)
            loadLaw(name);
        emit changed();
    });
}

void activityHoukiSearch::loadLaw(const QString& name) {
    const auto bytes = Files::instance().read(LawCache::pathOf(name));
    auto law = bytes ? readEgovLaw(*bytes) : bytes.error();
    if (!law)
        return doDebug("Law search:", name, law.error().message);
    m_rows.setLaw(std::move(*law));
}

void activityHoukiSearch::search() {
    // What the input method still composes belongs to the text.
    QGuiApplication::inputMethod()->commit();
    QGuiApplication::inputMethod()->hide();
    loadEmptyPage();
    if (const QString text = m_taSearchWords.trimmed(); !text.isEmpty())
        m_rows.search(text);
    emit changed();
}

QString activityHoukiSearch::searchedWords() const {
    return m_rows.words().isEmpty() ? QString() : "「" + m_rows.words().join("」「") + "」";
}

void activityHoukiSearch::resetSearch() {
    QGuiApplication::inputMethod()->reset();
    m_taSearchWords.clear();
    m_rows.showAll();
    loadEmptyPage();
    emit searchWordsChanged();
    emit changed();
}

void activityHoukiSearch::showRow(int row) {
    const Status written =
        Files::instance().write(LawCache::pathOf("displayXml.xml"), m_rows.displayXml(row));
    if (written) {
        m_shownRow = row;
        loadItemPage();
    } else {
        // The file still holds the item before, which must not pass for this one.
        doDebug("Law search:", written.error().message);
        loadEmptyPage();
    }
    emit changed();
}

void activityHoukiSearch::loadItemPage() {
    if (LawCache::has(m_catalogue.dataPathHtml))
        m_webView.load(QUrl::fromLocalFile(LawCache::pathOf(m_catalogue.dataPathHtml)));
}

void activityHoukiSearch::loadEmptyPage() {
    m_shownRow = -1;
    m_webView.load(QUrl("data:text/html,<html><body></body></html>"));
}

}  // namespace kalvo
