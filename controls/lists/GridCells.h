#pragma once

#include <QAbstractTableModel>
#include <QSize>

/// The texts of a string grid. As a model it holds only the cells that scroll: those beyond the fixed ones.
class GridCells : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    /// In cells; the fixed ones count too.
    QSize size() const { return m_size; }
    QSize fixed() const { return m_fixed; }
    /// At least one column and one row remain that are not fixed.
    void reshape(QSize size, QSize fixed);

    QString text(int column, int row) const { return m_texts.value({column, row}); }
    void setText(int column, int row, const QString& text);

    int rowCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : (m_size - m_fixed).height();
    }
    int columnCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : (m_size - m_fixed).width();
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    QSize m_size{5, 5};
    QSize m_fixed{1, 1};
    QHash<std::pair<int, int>, QString> m_texts;
};
