#include <vxsdkpropertybindings_qt/models/QListModel.h>

namespace vantrex {
namespace sdk {
namespace ui {
namespace dialogs {
namespace propertybindings {
namespace models {

QListModel::~QListModel()
{
    m_connections.clear();
}

bool QListModel::validRow(const QModelIndex& index) const
{
    return index.isValid() && !index.parent().isValid() && index.column() == 0 && index.row() >= 0
           && index.row() < m_wrapper->size();
}

int QListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_wrapper->size();
}

QVariant QListModel::data(const QModelIndex& index, int role) const
{
    if (!validRow(index))
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromStdString(m_wrapper->getStr(index.row()));
    case Qt::EditRole:
        return QString::fromStdString(m_wrapper->getStrForEdit(index.row()));
    case Qt::UserRole:
        return m_wrapper->get(index.row());
    default:
        return QVariant();
    }
}

bool QListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !validRow(index) || !m_wrapper->isEditable())
        return false;
    if (!m_wrapper->setEditedItem(value.toString().toStdString(), index.row()))
        return false;
    QAbstractItemModel::dataChanged(index, index);
    return true;
}

Qt::ItemFlags QListModel::flags(const QModelIndex& index) const
{
    if (!validRow(index))
        return Qt::NoItemFlags;
    if (m_wrapper->isHeader(index.row()))
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    if (m_wrapper->isEditable())
        f |= Qt::ItemIsEditable;
    return f;
}

void QListModel::dataChanged()
{
    beginResetModel();
    endResetModel();
}

void QListModel::itemChanged(int index)
{
    const QModelIndex changed = QAbstractListModel::index(index, 0);
    QAbstractItemModel::dataChanged(changed, changed);
}

void QListModel::itemsInserted(int first, int last)
{
    // The list model reports after the fact: announce and finish at once.
    beginInsertRows(QModelIndex(), first, last);
    endInsertRows();
}

void QListModel::itemsAboutToBeRemoved(int first, int last)
{
    if (m_removing)
        return;
    beginRemoveRows(QModelIndex(), first, last);
    m_removing = true;
}

void QListModel::itemsRemoved()
{
    if (m_removing) {
        m_removing = false;
        endRemoveRows();
    } else {
        // A removal that was not announced: the rows are unknown.
        beginResetModel();
        endResetModel();
    }
}

} // namespace models
} // namespace propertybindings
} // namespace dialogs
} // namespace ui
} // namespace sdk
} // namespace vantrex
