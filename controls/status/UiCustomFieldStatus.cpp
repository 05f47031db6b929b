#include "controls/status/UiCustomFieldStatus.h"

#include "controls/drawing/UiBorders.h"

void TUiCustomFieldStatus::SetFieldLabel(const QString& label)
{
    if (assign(m_fieldLabel, label))
        TextChanged();
}

void TUiCustomFieldStatus::SetFieldLabelColor(TColor color)
{
    if (assign(m_fieldLabelColor, color))
        update();
}

int TUiCustomFieldStatus::labelRoom() const
{
    return TextWidth(Font(), m_fieldLabel) + 2 * CaptionOffset();
}

TRect TUiCustomFieldStatus::GetPaneRect() const
{
    return ShrinkSides(TUiCustomStatusPane::GetPaneRect(), m_fieldLabel.isEmpty() ? 0 : labelRoom(),
                       UseRightToLeftAlignment() ? sdRight : sdLeft);
}

void TUiCustomFieldStatus::DrawCaption(TCanvas& canvas, const QString& text) const
{
    TUiCustomStatusPane::DrawCaption(canvas, text);
    if (m_fieldLabel.isEmpty())
        return;
    const TRect pane = TUiCustomStatusPane::GetPaneRect();
    const int spare = pane.width() - (TextWidth(Font(), m_fieldLabel) + CaptionOffset() + 2);
    DrawField(canvas, ShrinkSides(pane, spare, UseRightToLeftAlignment() ? sdLeft : sdRight), m_fieldLabel,
              taLeftJustify, m_fieldLabelColor);
}
