#include "law/search/LawRows.h"

#include "law/search/ItemWording.h"

namespace kalvo {

void LawRows::setLaw(EgovLaw law) {
    beginResetModel();
    m_law = std::move(law);
    forgetSearches();
    endResetModel();
}

void LawRows::showAll() {
    beginResetModel();
    forgetSearches();
    endResetModel();
}

void LawRows::forgetSearches() {
    m_words.clear();
    m_rows.clear();
    for (const LawItem& item : m_law.items)
        m_rows.push_back(&item);
}

void LawRows::search(const QString& text) {
    beginResetModel();
    if (m_rows.empty())
        forgetSearches();
    m_words << text;
    const std::string sought = text.toStdString();
    std::erase_if(m_rows, [&](const LawItem* item) {
        return (item->LabelName.toStdString() + itemWording(item->Article)).find(sought) == std::string::npos;
    });
    endResetModel();
}

QByteArray LawRows::displayXml(int row) const {
    return markedItem(m_rows.at(size_t(row))->Article, m_words);
}

int LawRows::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant LawRows::data(const QModelIndex& index, int role) const {
    if (index.row() < 0 || index.row() >= rowCount())
        return {};
    const LawItem& item = *m_rows[size_t(index.row())];
    switch (role) {
        case ArticleIdRole:
            return item.articleID;
        case LabelNameRole:
            return item.LabelName;
        case RefNumRole:
            return item.refNum1;
    }
    return {};
}

QHash<int, QByteArray> LawRows::roleNames() const {
    return {{ArticleIdRole, "articleID"}, {LabelNameRole, "labelName"}, {RefNumRole, "refNum1"}};
}

}  // namespace kalvo
