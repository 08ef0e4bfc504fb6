#include "core/tree/MyObjFlattenedList.h"

namespace kalvo {

void MyObjFlattenedList::setRoot(MyObj root) {
    // The rows point into the old tree until they are rebuilt.
    const MyObj previous = std::exchange(m_root, std::move(root));
    m_depths.clear();
    m_filter.clear();
    recordDepths(m_root, 0);
    reset();
}

void MyObjFlattenedList::reset(const QStringList& openIds) {
    m_openIds = {openIds.begin(), openIds.end()};
    rebuild();
}

const MyObj* MyObjFlattenedList::itemAt(int row) const {
    return m_rows.value(row);
}

void MyObjFlattenedList::openItem(const MyObj& node) {
    if (isItemOpen(node))
        return;
    m_openIds.insert(node.id);
    const int row = int(m_rows.indexOf(&node));
    Rows below;
    addRowsUnder(node, below);
    if (row < 0 || below.isEmpty() || isFiltered())
        return;
    beginInsertRows({}, row + 1, row + int(below.size()));
    m_rows = m_rows.first(row + 1) + below + m_rows.sliced(row + 1);
    endInsertRows();
    emit dataChanged(index(row), index(row), {OpenRole});
}

void MyObjFlattenedList::closeItem(const MyObj& node) {
    if (!m_openIds.remove(node.id))
        return;
    // Should two nodes share an id, the rows below this one need not be those of the walk.
    const int row = int(m_rows.indexOf(&node));
    Rows below;
    addRowsUnder(node, below);
    if (row < 0 || below.isEmpty() || isFiltered())
        return;
    if (m_rows.mid(row + 1, below.size()) != below)
        return rebuild();
    beginRemoveRows({}, row + 1, row + int(below.size()));
    m_rows.remove(row + 1, below.size());
    endRemoveRows();
    emit dataChanged(index(row), index(row), {OpenRole});
}

void MyObjFlattenedList::toggleRow(int row) {
    const MyObj* node = itemAt(row);
    if (node && !node->children.empty() && !isFiltered())
        isItemOpen(*node) ? closeItem(*node) : openItem(*node);
}

int MyObjFlattenedList::getItemDepth(const MyObj& node) const {
    return isFiltered() ? 0 : m_depths.value(node.id);
}

void MyObjFlattenedList::filterByName(const QString& text) {
    m_filter = text.toLower();
    rebuild();
}

int MyObjFlattenedList::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant MyObjFlattenedList::data(const QModelIndex& index, int role) const {
    const MyObj* node = itemAt(index.row());
    if (!node)
        return {};
    switch (role) {
        case IdRole:
            return node->id;
        case NameRole:
            return node->name;
        case DepthRole:
            return getItemDepth(*node);
        case ExpandableRole:
            return !node->children.empty() && !isFiltered();
        case OpenRole:
            return isItemOpen(*node);
    }
    return {};
}

QHash<int, QByteArray> MyObjFlattenedList::roleNames() const {
    return {{IdRole, "nodeId"},
            {NameRole, "name"},
            {DepthRole, "depth"},
            {ExpandableRole, "expandable"},
            {OpenRole, "open"}};
}

void MyObjFlattenedList::recordDepths(const MyObj& node, int depth) {
    m_depths[node.id] = depth;
    for (const MyObj& child : node.children)
        recordDepths(child, depth + 1);
}

void MyObjFlattenedList::addRowsUnder(const MyObj& node, Rows& rows) const {
    for (const MyObj& child : node.children) {
        if (!isFiltered() || child.name.toLower().contains(m_filter))
            rows << &child;
        if (isFiltered() || isItemOpen(child))
            addRowsUnder(child, rows);
    }
}

void MyObjFlattenedList::rebuild() {
    beginResetModel();
    m_rows.clear();
    addRowsUnder(m_root, m_rows);
    endResetModel();
}

}  // namespace kalvo
