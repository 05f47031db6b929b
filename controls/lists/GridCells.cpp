#include "controls/lists/GridCells.h"

void GridCells::reshape(QSize size, QSize fixed)
{
    beginResetModel();
    m_size = size.expandedTo({1, 1});
    m_fixed = fixed.expandedTo({0, 0}).boundedTo(m_size - QSize(1, 1));
    endResetModel();
}

void GridCells::setText(int column, int row, const QString& text)
{
    m_texts.insert({column, row}, text);
}

Qt::ItemFlags GridCells::flags(const QModelIndex& index) const
{
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

QVariant GridCells::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    return text(index.column() + m_fixed.width(), index.row() + m_fixed.height());
}

bool GridCells::setData(const QModelIndex& index, const QVariant& value, int)
{
    setText(index.column() + m_fixed.width(), index.row() + m_fixed.height(), value.toString());
    Q_EMIT dataChanged(index, index);
    return true;
}
