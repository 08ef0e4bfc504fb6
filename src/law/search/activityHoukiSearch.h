#pragma once

#include "activities/host/Activity.h"
#include "law/search/LawCache.h"
#include "law/search/LawCatalogue.h"
#include "law/search/LawRows.h"
#include "stage/web/WebView.h"

namespace kalvo {

// The law database search: a law is picked from the catalogue, its items are narrowed down by
// searches, and the picked one is shown by a page in the activity's own web view.
class activityHoukiSearch : public kalvo::Activity {
    Q_OBJECT
    QML_NAMED_ELEMENT(HoukiSearch)
    QML_UNCREATABLE("Made by the activity host")
    Q_PROPERTY(double getHdHeight MEMBER m_hdHeight CONSTANT)
    Q_PROPERTY(QStringList laws READ laws NOTIFY catalogueChanged)
    Q_PROPERTY(bool loading MEMBER m_downloadAndViewBl NOTIFY changed)
    Q_PROPERTY(QString taSearchWords MEMBER m_taSearchWords NOTIFY searchWordsChanged)
    Q_PROPERTY(QString searchedWords READ searchedWords NOTIFY changed)
    Q_PROPERTY(int jyouNum READ jyouNum NOTIFY changed)
    Q_PROPERTY(kalvo::LawRows* rows READ rows CONSTANT)
    Q_PROPERTY(int shownRow MEMBER m_shownRow NOTIFY changed)
    Q_PROPERTY(kalvo::WebView* webView READ webView CONSTANT)
public:
    activityHoukiSearch();
    void creationComplete() override;

    QStringList laws() const { return m_catalogue.labels; }
    // "「検査」「抵抗」" after these two searches.
    QString searchedWords() const;
    // How many rows the last search found.
    int jyouNum() const { return m_rows.words().isEmpty() ? 0 : m_rows.rowCount(); }
    LawRows* rows() { return &m_rows; }
    WebView* webView() { return &m_webView; }

    // Only a change of the choice loads a law; it starts on the catalogue's first entry.
    Q_INVOKABLE void pickLaw(int index);
    Q_INVOKABLE void search();
    Q_INVOKABLE void resetSearch();
    Q_INVOKABLE void showRow(int row);

signals:
    void catalogueChanged();
    void searchWordsChanged();

private:
    void useCatalogue(const Result<QByteArray>& json);
    void layOut();
    void downloadLaw(const QString& name);
    void loadLaw(const QString& name);
    void loadItemPage();
    void loadEmptyPage();

    const QString m_contentFolder;
    double m_hdHeight;
    LawCache m_cache{m_contentFolder, this};
    LawCatalogue m_catalogue;
    int m_chosenLaw = 0;
    // The chosen law's download is awaited.
    bool m_downloadAndViewBl = false;
    LawRows m_rows;
    int m_shownRow = -1;
    QString m_taSearchWords;
    WebView m_webView;
};

}  // namespace kalvo
