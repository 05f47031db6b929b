#include "controls/lists/UiListBox.h"

#include "controls/common/UiSchemes.h"
#include "controls/common/UiServices.h"
#include "controls/drawing/UiBorders.h"
#include "controls/drawing/UiGradients.h"
#include "controls/lists/ItemDelegate.h"
#include "platform/widgets/graphics/Themes.h"

TUiCustomListBox::TUiCustomListBox(QWidget* parent)
    : TUiFramedView(parent)
{
    setItemDelegate(new ItemDelegate([this](const QModelIndex& item) { return measureItem(item.row()); },
                                     [this](TCanvas& canvas, const QModelIndex& item, const TRect& rect,
                                            TOwnerDrawState state) { drawItem(canvas, item.row(), rect, state); },
                                     this));
    setHorizontalScrollMode(ScrollPerPixel);
    m_groupFont.Name = Font().Name;
    m_groupFont.Size = Font().Size;
    SetSize(121, 97);
    updateView();
}

void TUiCustomListBox::SetStyle(TListBoxStyle style)
{
    if (assign(m_style, style))
        updateView();
}

void TUiCustomListBox::SetSorted(bool on)
{
    if (assign(m_sorted, on))
        SetItems(Items());
}

void TUiCustomListBox::SetMultiSelect(bool on)
{
    if (assign(m_multiSelect, on))
        updateView();
}

void TUiCustomListBox::SetExtendedSelect(bool on)
{
    if (assign(m_extendedSelect, on))
        updateView();
}

void TUiCustomListBox::SetColumns(int columns)
{
    if (assign(m_columns, columns))
        updateView();
}

void TUiCustomListBox::SetIntegralHeight(bool on)
{
    if (assign(m_integralHeight, on))
        AdjustSize();
}

void TUiCustomListBox::SetItemHeight(int height)
{
    if (assign(m_itemHeight, height))
        updateView();
}

void TUiCustomListBox::SetTabWidth(int width)
{
    if (assign(m_tabWidth, width))
        updateView();
}

void TUiCustomListBox::SetGroupColor(TColor color)
{
    if (assign(m_groupColor, color))
        updateView();
}

void TUiCustomListBox::SetGroupFont(const TFont& font)
{
    if (assign(m_groupFont, font))
        updateView();
}

void TUiCustomListBox::SetGroupPrefix(const QString& prefix)
{
    if (assign(m_groupPrefix, prefix))
        updateView();
}

void TUiCustomListBox::SetHorzExtent(quint16 extent)
{
    if (assign(m_horzExtent, extent))
        updateView();
}

void TUiCustomListBox::SetHorzScrollBar(bool on)
{
    if (!assign(m_horzScrollBar, on))
        return;
    UpdateHorzExtent();
    updateView();
}

void TUiCustomListBox::SetOwnerDrawIndent(int indent)
{
    if (assign(m_ownerDrawIndent, indent))
        updateView();
}

void TUiCustomListBox::SetUseGradients(bool on)
{
    if (assign(m_useGradients, on))
        updateView();
}

void TUiCustomListBox::SetShowGroups(bool on)
{
    if (!assign(m_showGroups, on))
        return;
    if (on) {
        SetStyle(lbOwnerDrawFixed);
        AdjustItemHeight();
    }
    updateView();
}

void TUiCustomListBox::updateView()
{
    const SelectionMode several = m_extendedSelect ? ExtendedSelection : MultiSelection;
    setSelectionMode(m_multiSelect ? several : SingleSelection);
    setUniformItemSizes(m_style != lbOwnerDrawVariable);
    setWrapping(m_columns > 0);
    setHorizontalScrollBarPolicy(m_horzScrollBar || m_columns > 0 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // Setting the sizes again makes the view forget the one that it has measured.
    setGridSize({});
    doItemsLayout();
}

int TUiCustomListBox::rowHeight() const
{
    return isOwnerDrawn() ? m_itemHeight : TextHeight(Font()) + 1;
}

void TUiCustomListBox::SetBounds(const TRect& bounds)
{
    const int spare = m_integralHeight ? (bounds.height() - 2 * frameWidth()) % std::max(1, rowHeight()) : 0;
    TUiFramedView::SetBounds(ShrinkSides(bounds, spare, sdBottom));
}

void TUiCustomListBox::Loaded()
{
    UpdateHorzExtent();
    AdjustSize();
    TUiFramedView::Loaded();
}

void TUiCustomListBox::FontChanged()
{
    if (m_showGroups)
        AdjustItemHeight();
    UpdateHorzExtent();
    updateView();
}

void TUiCustomListBox::Resize()
{
    TUiFramedView::Resize();
    updateView();
}

void TUiCustomListBox::AdjustItemHeight()
{
    SetItemHeight(std::max(FontLineHeight(Font()), m_itemHeight));
}

void TUiCustomListBox::UpdateHorzExtent()
{
    if (!m_horzScrollBar)
        return;
    int extent = 0;
    for (int index = 0; index < count(); ++index)
        extent = std::max(extent, fontMetrics().horizontalAdvance(Item(index) + u'x') + 1);
    SetHorzExtent(quint16(std::min(extent, 0xFFFF)));
}

QStringList TUiCustomListBox::Items() const
{
    QStringList items;
    for (int index = 0; index < count(); ++index)
        items.append(item(index)->text());
    return items;
}

void TUiCustomListBox::SetItems(const QStringList& items)
{
    clear();
    addItems(m_sorted ? sortedIgnoringCase(items) : items);
    UpdateHorzExtent();
}

QString TUiCustomListBox::Item(int index)
{
    QString text = item(index) ? item(index)->text() : QString();
    if (isVirtual() && item(index))
        Q_EMIT OnData(index, text);
    return text;
}

QVariant TUiCustomListBox::ItemObject(int index)
{
    QVariant object = item(index) ? item(index)->data(Qt::UserRole) : QVariant();
    if (isVirtual() && item(index))
        Q_EMIT OnDataObject(index, object);
    return object;
}

int TUiCustomListBox::Add(const QString& text)
{
    const int index = m_sorted ? sortedPosition(text, count(), [this](int i) { return Item(i); }) : count();
    insertItem(index, text);
    UpdateHorzExtent();
    return index;
}

void TUiCustomListBox::Delete(int index)
{
    // Qt would hand the selection on to a neighbour.
    if (index == ItemIndex() && !m_multiSelect)
        SetItemIndex(-1);
    delete takeItem(index);
    UpdateHorzExtent();
}

int TUiCustomListBox::IndexOf(const QString& text)
{
    int index = -1;
    if (isVirtual())
        Q_EMIT OnDataFind(text, index);
    else if (const auto found = findItems(text, Qt::MatchFixedString); !found.isEmpty())
        index = row(found.first());
    return index;
}

int TUiCustomListBox::FindClosest(const QString& prefix)
{
    return firstWithPrefix(prefix, count(), [this](int i) { return Item(i); });
}

int TUiCustomListBox::ItemIndex() const
{
    return m_multiSelect || (currentItem() && currentItem()->isSelected()) ? currentRow() : -1;
}

void TUiCustomListBox::SetItemIndex(int index)
{
    setCurrentRow(index, m_multiSelect ? QItemSelectionModel::NoUpdate : QItemSelectionModel::ClearAndSelect);
}

void TUiCustomListBox::SelectAll()
{
    if (m_multiSelect)
        selectAll();
}

bool TUiCustomListBox::IsGroup(int index)
{
    return item(index) && Item(index).startsWith(m_groupPrefix);
}

int TUiCustomListBox::FindGroup(int index)
{
    while (index >= 0 && !IsGroup(index))
        --index;
    return std::max(index, -1);
}

int TUiCustomListBox::GroupOrdinal(int index)
{
    if (!IsGroup(index))
        return -1;
    int before = 0;
    while (--index >= 0)
        before += IsGroup(index);
    return before;
}

QString TUiCustomListBox::displayText(int index)
{
    return Item(index).mid(IsGroup(index) ? m_groupPrefix.size() : 0);
}

QSize TUiCustomListBox::measureItem(int index)
{
    int height = rowHeight();
    if (m_style == lbOwnerDrawVariable)
        Q_EMIT OnMeasureItem(index, height);
    // Qt stretches an item to the view's width, unless it has none.
    return {std::max(1, m_columns > 0 ? viewport()->width() / m_columns : m_horzExtent), height};
}

void TUiCustomListBox::drawItem(TCanvas& canvas, int index, TRect rect, TOwnerDrawState state)
{
    const bool header = isOwnerDrawn() && m_showGroups && IsGroup(index);
    if (isOwnerDrawn() && !header)
        rect = ShrinkSides(rect, m_ownerDrawIndent, UseRightToLeftAlignment() ? sdRight : sdLeft);
    PrepareItem(canvas, rect, Font(), Color(), state.selected);
    if (!isEnabled() && !state.selected)
        canvas.Font.Color = clGrayText;

    if (header)
        DrawGroup(canvas, index, rect, state);
    else if (isOwnerDrawn() && IsAssigned(&TUiCustomListBox::OnDrawItem))
        Q_EMIT OnDrawItem(canvas, index, rect, state);
    else
        DefaultDrawItem(canvas, index, rect);
    if (state.focused)
        DrawDottedFocusRect(canvas, rect);
}

void TUiCustomListBox::DefaultDrawItem(TCanvas& canvas, int index, const TRect& rect)
{
    const int stop = m_tabWidth * fontMetrics().averageCharWidth() / 4;
    TRect rest = rect;
    for (const QString& piece : stop > 0 ? Item(index).split(u'\t') : QStringList{Item(index)}) {
        DrawItemText(canvas, rest, piece, UseRightToLeftAlignment());
        if (stop > 0)
            rest = ShrinkSides(rest, (TextWidth(Font(), piece) / stop + 1) * stop,
                               UseRightToLeftAlignment() ? sdRight : sdLeft);
    }
}

void TUiCustomListBox::DrawGroup(TCanvas& canvas, int index, const TRect& rect, TOwnerDrawState state)
{
    canvas.Font = m_groupFont;
    if (ThemesEnabled())
        canvas.Font.Color = ThemeElementColor(int(TThemeColor::SpecialGroupHead));
    const TColor back = ThemesEnabled() ? ThemeElementColor(int(TThemeColor::BarGradient)) : m_groupColor;
    const bool mirrored = UseRightToLeftAlignment();
    if (state.selected)
        canvas.Font.Color = clHighlightText;
    else if (m_useGradients && FullColorDisplay)
        DrawGradientRect(canvas, rect, gdVerticalEnd, mirrored ? back : Color(), mirrored ? Color() : back);
    else
        canvas.FillRect(rect, back);
    DrawItemText(canvas, rect, displayText(index), mirrored);
}
