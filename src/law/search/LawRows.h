#pragma once

#include <QtQml/qqmlregistration.h>

#include <QAbstractListModel>

#include "law/search/EgovLaw.h"

namespace kalvo {

// The grid's rows: all items of the law on show, or those that the searches have left.
class LawRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the law search")
public:
    using QAbstractListModel::QAbstractListModel;

    void setLaw(EgovLaw law);
    // Keeps the rows whose caption and wording hold the text. After a search that found nothing, the
    // next one runs over the whole law.
    void search(const QString& text);
    void showAll();

    // The texts of the searches that led to these rows.
    const QStringList& words() const { return m_words; }
    // The row's item, with those texts marked.
    QByteArray displayXml(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    enum Role { ArticleIdRole = Qt::UserRole, LabelNameRole, RefNumRole };

    void forgetSearches();

    EgovLaw m_law;
    std::vector<const LawItem*> m_rows;
    QStringList m_words;
};

}  // namespace kalvo
