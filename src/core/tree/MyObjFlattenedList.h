#pragma once

#include <QtQml/qqmlregistration.h>

#include <QAbstractListModel>
#include <QSet>

#include "core/tree/MyObj.h"

namespace kalvo {

// The visible rows of a tree whose nodes open and close in place. The root is never a row.
class MyObjFlattenedList : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
public:
    using QAbstractListModel::QAbstractListModel;

    // Shows another tree, with every node closed. Nodes of the previous tree are gone.
    void setRoot(MyObj root);
    void reset(const QStringList& openIds = {});

    // The node of a row; null outside the list.
    const MyObj* itemAt(int row) const;
    bool isItemOpen(const MyObj& node) const { return m_openIds.contains(node.id); }
    void openItem(const MyObj& node);
    // The nodes below it remember whether they were open.
    void closeItem(const MyObj& node);
    // Opens or closes a row that has children, unless a filter is in force.
    Q_INVOKABLE void toggleRow(int row);
    // 1 for the root's children; 0 for an unknown node and while a filter is in force.
    int getItemDepth(const MyObj& node) const;

    // Lists every node whose name holds the text, in any letter case. No text brings the tree back.
    void filterByName(const QString& text);
    bool isFiltered() const { return !m_filter.isEmpty(); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    enum Role { IdRole = Qt::UserRole, NameRole, DepthRole, ExpandableRole, OpenRole };
    using Rows = QList<const MyObj*>;

    void recordDepths(const MyObj& node, int depth);
    void addRowsUnder(const MyObj& node, Rows& rows) const;
    void rebuild();

    MyObj m_root;
    QSet<QString> m_openIds;
    QHash<QString, int> m_depths;
    QString m_filter;
    Rows m_rows;
};

}  // namespace kalvo
