#include "controls/common/UiServices.h"
#include "controls/drawing/DropDownButton.h"
#include "controls/drawing/UiBorders.h"
#include "controls/lists/ItemDelegate.h"
#include "controls/lists/UiCustomComboBox.h"
#include "platform/widgets/graphics/Themes.h"

#include <QLineEdit>
#include <QListView>

namespace {

TRect textArea(QSize field, bool hasButton, bool rightToLeft)
{
    return ShrinkSides(TRect{0, 0, field.width(), field.height()}.inflated(-3), hasButton ? scrollBarWidth - 1 : 0,
                       rightToLeft ? sdLeft : sdRight);
}

} // namespace

/// All of the control but the list that `csSimple` has below.
QSize TUiCustomComboBox::fieldSize() const
{
    return {Width(), m_style == csSimple ? std::min(Height(), FontLineHeight(Font()) + 7) : Height()};
}

void TUiCustomComboBox::resizeEvent(QResizeEvent*)
{
    const QSize field = fieldSize();
    if (lineEdit())
        lineEdit()->setGeometry(textArea(field, m_style != csSimple, UseRightToLeftAlignment()).inflated(1).toQRect());
    if (m_simpleList)
        m_simpleList->setGeometry(0, field.height(), Width(), Height() - field.height());
}

void TUiCustomComboBox::paintEvent(QPaintEvent*)
{
    TCanvas canvas(this);
    const QSize field = fieldSize();
    canvas.FillRect({0, 0, field.width(), field.height()}, Color());
    DrawFrame(canvas, field);
    if (!m_readOnly && m_style != csSimple) {
        DrawDropDownButton(canvas, DropDownButtonRect(field, UseRightToLeftAlignment()),
                           {m_flatButtons, IsHot(), m_droppedDown, isEnabled(), Color(), m_flatButtonColor});
    }
    if (HasEditField())
        return;

    const TRect area = textArea(field, true, UseRightToLeftAlignment());
    const bool marked = hasFocus() && !m_droppedDown;
    drawItem(canvas, ItemIndex(), area, {.selected = marked, .focused = marked, .comboBoxEdit = true});
    if (ItemIndex() < 0 && ThemesEnabled() && IsWindowsVersion(7)) {
        canvas.Font.Color = clGrayText;
        DrawItemText(canvas, area, m_textHint, UseRightToLeftAlignment());
    }
}

void TUiCustomComboBox::drawItem(TCanvas& canvas, int index, const TRect& rect, TOwnerDrawState state)
{
    PrepareItem(canvas, rect, Font(), Color(), state.selected && index >= 0);
    if (!isEnabled())
        canvas.Font.Color = clGrayText;
    const bool ownerDrawn = m_style >= csOwnerDrawFixed;
    if (index >= 0 && ownerDrawn && IsAssigned(&TUiCustomComboBox::OnDrawItem))
        Q_EMIT OnDrawItem(canvas, index, rect, state);
    else
        DrawItemText(canvas, rect, itemText(index), UseRightToLeftAlignment());
    if (state.selected && (ownerDrawn || state.comboBoxEdit))
        DrawDottedFocusRect(canvas, rect);
}
