#include "controls/lists/UiStringGrid.h"

#include "controls/common/UiSchemes.h"
#include "controls/drawing/UiBorders.h"
#include "controls/lists/ItemDelegate.h"
#include "platform/widgets/controls/Keys.h"
#include "platform/widgets/graphics/Themes.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QScrollBar>

TUiStringGrid::TUiStringGrid(QWidget* parent)
    : TUiFramedView(parent)
    , m_cells(new GridCells(this))
{
    setModel(m_cells);
    setShowGrid(false);
    setCornerButtonEnabled(false);
    setItemDelegate(
        new ItemDelegate([this](const QModelIndex& cell) { return extentOf(cell.column() + FixedCols()); },
                         [this](TCanvas& canvas, const QModelIndex& cell, const TRect& rect, TOwnerDrawState state) {
                             drawCell(canvas, cell.column() + FixedCols(), cell.row() + FixedRows(), rect, state);
                         },
                         this));
    // The two headers and the corner between them are where the fixed cells show.
    findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly)->installEventFilter(this);
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setMinimumSectionSize(0);
        header->setSectionsClickable(false);
        header->viewport()->installEventFilter(this);
    }
    SetSize(325, 125);
    reshape(m_cells->size(), m_cells->fixed());
}

void TUiStringGrid::SetDefaultColWidth(int width)
{
    if (assign(m_defaultColWidth, width))
        updateView();
}

void TUiStringGrid::SetDefaultRowHeight(int height)
{
    if (assign(m_defaultRowHeight, height))
        updateView();
}

void TUiStringGrid::SetColWidths(const QList<int>& widths)
{
    if (assign(m_colWidths, widths))
        updateView();
}

void TUiStringGrid::SetGridLineWidth(int width)
{
    if (assign(m_gridLineWidth, width))
        updateView();
}

void TUiStringGrid::SetOptions(TGridOptions options)
{
    if (assign(m_options, options))
        updateView();
}

void TUiStringGrid::SetScrollBars(TScrollStyle bars)
{
    if (assign(m_scrollBars, bars))
        updateView();
}

void TUiStringGrid::SetDefaultDrawing(bool on)
{
    if (assign(m_defaultDrawing, on))
        QWidget::update();
}

void TUiStringGrid::SetFixedColor(TColor color)
{
    if (assign(m_fixedColor, color))
        QWidget::update();
}

void TUiStringGrid::SetFixedLineColor(TColor color)
{
    if (assign(m_fixedLineColor, color))
        QWidget::update();
}

void TUiStringGrid::SetLineColor(TColor color)
{
    if (assign(m_lineColor, color))
        QWidget::update();
}

void TUiStringGrid::SetCells(int column, int row, const QString& text)
{
    m_cells->setText(column, row, text);
    QWidget::update();
}

TRect TUiStringGrid::Selection() const
{
    QRect cells;
    for (const QItemSelectionRange& range : selectionModel()->selection())
        cells |= QRect(range.left(), range.top(), range.width(), range.height());
    return TRect::from(cells).moved(FixedCols(), FixedRows());
}

void TUiStringGrid::reshape(QSize size, QSize fixed)
{
    const QModelIndex current = currentIndex();
    const int column = current.column(), row = current.row();
    m_cells->reshape(size, fixed);
    updateView();
    moveTo(column + FixedCols(), row + FixedRows());
}

void TUiStringGrid::moveTo(int column, int row)
{
    setCurrentIndex(m_cells->index(std::clamp(row, FixedRows(), RowCount() - 1) - FixedRows(),
                                   std::clamp(column, FixedCols(), ColCount() - 1) - FixedCols()));
}

QSize TUiStringGrid::lineWidths() const
{
    return {m_options & (goFixedVertLine | goVertLine) ? m_gridLineWidth : 0,
            m_options & (goFixedHorzLine | goHorzLine) ? m_gridLineWidth : 0};
}

QSize TUiStringGrid::extentOf(int column) const
{
    return QSize(m_colWidths.value(column, m_defaultColWidth), m_defaultRowHeight) + lineWidths();
}

QSize TUiStringGrid::fixedExtent() const
{
    int width = 0;
    for (int column = 0; column < FixedCols(); ++column)
        width += extentOf(column).width();
    return {width, FixedRows() * extentOf(0).height()};
}

void TUiStringGrid::updateView()
{
    verticalHeader()->setDefaultSectionSize(extentOf(0).height());
    for (int column = FixedCols(); column < ColCount(); ++column)
        setColumnWidth(column - FixedCols(), extentOf(column).width());
    horizontalHeader()->setFixedHeight(fixedExtent().height());
    verticalHeader()->setFixedWidth(fixedExtent().width());

    setSelectionBehavior(m_options & goRowSelect ? SelectRows : SelectItems);
    setSelectionMode(m_options & goRangeSelect ? ContiguousSelection : SingleSelection);
    const EditTriggers triggers =
        m_options & goAlwaysShowEditor ? AllEditTriggers : EditKeyPressed | AnyKeyPressed | SelectedClicked;
    setEditTriggers(m_options & goEditing ? triggers : NoEditTriggers);
    setTabKeyNavigation(m_options & goTabs);
    verticalScrollBar()->setTracking(m_options & goThumbTracking);
    horizontalScrollBar()->setTracking(m_options & goThumbTracking);
    UseScrollBars(m_scrollBars, Qt::ScrollBarAsNeeded);
    updateGeometries();
    if (currentIndex().isValid())
        selectionModel()->select(currentIndex(),
                                 QItemSelectionModel::ClearAndSelect | selectionCommand(currentIndex()));
    QWidget::update();
}

bool TUiStringGrid::WantsKey(const QKeyEvent& event) const
{
    const bool tab = event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab;
    return tab ? m_options.testFlag(goTabs) && !event.modifiers().testFlag(Qt::ControlModifier)
               : TUiFramedView::WantsKey(event);
}

void TUiStringGrid::PaintFrame(TCanvas& canvas)
{
    if (!HasCustomFrame() && !ThemesEnabled())
        return DrawFrame(canvas, size());
    DrawEdgeBand(canvas, TRect::from(rect()), m_fixedColor, Color(), 2, allSides);
    if (HasCustomFrame())
        DrawControlFrame(canvas, size(), CurrentFrameStyle(), clWindow, CurrentFrameColor(), FrameSides(), true);
    else
        DrawBoxOutline(canvas, TRect::from(rect()), ThemeElementColor(int(TThemeColor::EditBorder)));
}

void TUiStringGrid::paintEvent(QPaintEvent* event)
{
    TUiFramedView::paintEvent(event);
    if (!m_options.testFlag(goRowSelect) || !m_defaultDrawing || !hasFocus() || Designing())
        return;
    TCanvas canvas(viewport());
    const QRect selected = visualRegionForSelection(selectionModel()->selection()).boundingRect();
    DrawDottedFocusRect(canvas, TRect::from({selected.topLeft(), selected.size() - lineWidths()}));
}

bool TUiStringGrid::eventFilter(QObject* watched, QEvent* event)
{
    const bool top = watched == horizontalHeader()->viewport(), side = watched == verticalHeader()->viewport();
    if (event->type() != QEvent::Paint || (!top && !side && !qobject_cast<QAbstractButton*>(watched)))
        return TUiFramedView::eventFilter(watched, event);
    guarded([&] { drawFixedCells(*static_cast<QWidget*>(watched), top, side); });
    return true;
}

void TUiStringGrid::drawFixedCells(QWidget& area, bool columnsScroll, bool rowsScroll)
{
    TCanvas canvas(&area);
    canvas.FillRect(TRect::from(area.rect()), Color());
    const int height = extentOf(0).height();
    int top = rowsScroll ? rowViewportPosition(rowAt(0)) : 0;
    for (int row = rowsScroll ? rowAt(0) + FixedRows() : 0; row < RowCount() && top < area.height();
         ++row, top += height) {
        int fromStart = 0;
        for (int column = columnsScroll ? FixedCols() : 0; column < (columnsScroll ? ColCount() : FixedCols());
             ++column) {
            const int width = extentOf(column).width();
            const int fixedLeft = UseRightToLeftAlignment() ? area.width() - fromStart - width : fromStart;
            const int left = columnsScroll ? columnViewportPosition(column - FixedCols()) : fixedLeft;
            drawCell(canvas, column, row, TRect::fromSize(left, top, width, height), {});
            fromStart += width;
        }
    }
}

void TUiStringGrid::drawCell(TCanvas& canvas, int column, int row, const TRect& extent, TOwnerDrawState state)
{
    const bool fixed = column < FixedCols() || row < FixedRows();
    const TColor back = fixed ? m_fixedColor : Color();
    const TColor visibleLine =
        ColorToRGB(m_lineColor) == ColorToRGB(Color()) ? DarkenColor(m_lineColor, 50) : m_lineColor;
    const TColor line = fixed ? m_fixedLineColor : visibleLine;
    const TSide end = UseRightToLeftAlignment() ? sdLeft : sdRight;
    canvas.FillRect(extent, back);
    if (m_options & (fixed ? goFixedVertLine : goVertLine))
        DrawEdgeBand(canvas, extent, line, line, lineWidths().width(), end);
    if (m_options & (fixed ? goFixedHorzLine : goHorzLine))
        DrawEdgeBand(canvas, extent, line, line, lineWidths().height(), sdBottom);

    const TRect rect = ShrinkSides(ShrinkSides(extent, lineWidths().width(), end), lineWidths().height(), sdBottom);
    const bool ownDrawing = m_defaultDrawing || Designing();
    if (ownDrawing) {
        PrepareItem(canvas, rect, Font(), back,
                    state.selected && (!state.focused || m_options & (goDrawFocusSelected | goRowSelect)));
        DrawItemText(canvas, rect, Cells(column, row), UseRightToLeftAlignment());
    }
    Q_EMIT OnDrawCell(canvas, column, row, rect, state);
    if (m_defaultDrawing && state.focused && !m_options.testFlag(goRowSelect)
        && !m_options.testFlags(goEditing | goAlwaysShowEditor))
        DrawDottedFocusRect(canvas, rect);
}
