#pragma once

#include "controls/common/UiFramed.h"
#include "controls/lists/GridCells.h"
#include "platform/widgets/menus/MenuItem.h"

#include <QTableView>

inline namespace UiGridTypes {
Q_NAMESPACE

enum TGridOption {
    goFixedVertLine = 0x1,
    goFixedHorzLine = 0x2,
    goVertLine = 0x4,
    goHorzLine = 0x8,
    goRangeSelect = 0x10,
    goDrawFocusSelected = 0x20,
    goEditing = 0x40,
    goTabs = 0x80,
    goRowSelect = 0x100,
    goAlwaysShowEditor = 0x200,
    goThumbTracking = 0x400
};
Q_DECLARE_FLAGS(TGridOptions, TGridOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TGridOptions)
Q_FLAG_NS(TGridOptions)

} // namespace UiGridTypes

/// The framed grid of texts. Its first rows and columns may be fixed: they neither scroll nor can they be selected.
class TUiStringGrid : public TUiFramedView<QTableView> {
    Q_OBJECT
    PUBLISH_FRAMING
    Q_PROPERTY(TBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(int ColCount READ ColCount WRITE SetColCount)
    Q_PROPERTY(int RowCount READ RowCount WRITE SetRowCount)
    Q_PROPERTY(int FixedCols READ FixedCols WRITE SetFixedCols)
    Q_PROPERTY(int FixedRows READ FixedRows WRITE SetFixedRows)
    Q_PROPERTY(int DefaultColWidth READ DefaultColWidth WRITE SetDefaultColWidth)
    Q_PROPERTY(int DefaultRowHeight READ DefaultRowHeight WRITE SetDefaultRowHeight)
    Q_PROPERTY(QList<int> ColWidths READ ColWidths WRITE SetColWidths)
    Q_PROPERTY(int GridLineWidth READ GridLineWidth WRITE SetGridLineWidth)
    Q_PROPERTY(TGridOptions Options READ Options WRITE SetOptions)
    Q_PROPERTY(TScrollStyle ScrollBars READ ScrollBars WRITE SetScrollBars)
    Q_PROPERTY(bool DefaultDrawing READ DefaultDrawing WRITE SetDefaultDrawing)
    Q_PROPERTY(TColor FixedColor READ FixedColor WRITE SetFixedColor)
    Q_PROPERTY(TColor FixedLineColor READ FixedLineColor WRITE SetFixedLineColor)
    Q_PROPERTY(TColor LineColor READ LineColor WRITE SetLineColor)

public:
    explicit TUiStringGrid(QWidget* parent = nullptr);

    int ColCount() const { return m_cells->size().width(); }
    void SetColCount(int count) { reshape({count, RowCount()}, m_cells->fixed()); }
    int RowCount() const { return m_cells->size().height(); }
    void SetRowCount(int count) { reshape({ColCount(), count}, m_cells->fixed()); }
    int FixedCols() const { return m_cells->fixed().width(); }
    void SetFixedCols(int count) { reshape(m_cells->size(), {count, FixedRows()}); }
    int FixedRows() const { return m_cells->fixed().height(); }
    void SetFixedRows(int count) { reshape(m_cells->size(), {FixedCols(), count}); }

    int DefaultColWidth() const { return m_defaultColWidth; }
    void SetDefaultColWidth(int width);
    int DefaultRowHeight() const { return m_defaultRowHeight; }
    void SetDefaultRowHeight(int height);
    /// Of the first columns; the others have the default.
    QList<int> ColWidths() const { return m_colWidths; }
    void SetColWidths(const QList<int>& widths);
    int GridLineWidth() const { return m_gridLineWidth; }
    void SetGridLineWidth(int width);
    TGridOptions Options() const { return m_options; }
    void SetOptions(TGridOptions options);
    TScrollStyle ScrollBars() const { return m_scrollBars; }
    void SetScrollBars(TScrollStyle bars);
    bool DefaultDrawing() const { return m_defaultDrawing; }
    void SetDefaultDrawing(bool on);
    TColor FixedColor() const { return m_fixedColor; }
    void SetFixedColor(TColor color);
    TColor FixedLineColor() const { return m_fixedLineColor; }
    void SetFixedLineColor(TColor color);
    TColor LineColor() const { return m_lineColor; }
    void SetLineColor(TColor color);

    QString Cells(int column, int row) const { return m_cells->text(column, row); }
    void SetCells(int column, int row, const QString& text);
    /// The current cell.
    int Col() const { return currentIndex().column() + FixedCols(); }
    int Row() const { return currentIndex().row() + FixedRows(); }
    void SetRow(int row) { moveTo(Col(), row); }
    /// In cells.
    TRect Selection() const;

    void keyboardSearch(const QString&) override {}

Q_SIGNALS:
    void OnDrawCell(TCanvas& canvas, int column, int row, const TRect& rect, TOwnerDrawState state);

protected:
    void PaintFrame(TCanvas& canvas) override;
    void RepaintFrame() override { QWidget::update(); }
    bool WantsKey(const QKeyEvent& event) const override;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void reshape(QSize size, QSize fixed);
    void moveTo(int column, int row);
    void updateView();
    /// What a cell takes with its two lines.
    QSize extentOf(int column) const;
    QSize fixedExtent() const;
    QSize lineWidths() const;
    void drawFixedCells(QWidget& area, bool columnsScroll, bool rowsScroll);
    void drawCell(TCanvas& canvas, int column, int row, const TRect& extent, TOwnerDrawState state);

    GridCells* m_cells;
    int m_defaultColWidth = 60;
    int m_defaultRowHeight = 18;
    QList<int> m_colWidths;
    int m_gridLineWidth = 1;
    TGridOptions m_options = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect;
    TScrollStyle m_scrollBars = ssBoth;
    bool m_defaultDrawing = true;
    TColor m_fixedColor = clBtnFace;
    TColor m_fixedLineColor = clBtnShadow;
    TColor m_lineColor = clBtnFace;
};
