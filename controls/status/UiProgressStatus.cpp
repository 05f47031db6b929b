#include "controls/status/UiProgressStatus.h"

#include "controls/drawing/UiBars.h"

TUiProgressStatus::TUiProgressStatus(QWidget* parent)
    : TUiCustomStatusPane(parent)
{
    SetShowHint(true);
}

void TUiProgressStatus::SetBackColor(TColor color)
{
    if (assign(m_backColor, color))
        update();
}

void TUiProgressStatus::SetBackColorStop(TColor color)
{
    if (assign(m_backColorStop, color))
        update();
}

void TUiProgressStatus::SetBarColor(TColor color)
{
    if (assign(m_barColor, color))
        update();
}

void TUiProgressStatus::SetBarColorStop(TColor color)
{
    if (assign(m_barColorStop, color))
        update();
}

void TUiProgressStatus::SetBarStyle(TBarStyle style)
{
    if (!assign(m_barStyle, style))
        return;
    m_showPercent = false;
    update();
}

void TUiProgressStatus::SetGradientDirection(TGradientDirection direction)
{
    if (assign(m_gradientDirection, direction))
        update();
}

void TUiProgressStatus::SetShowPercent(bool on)
{
    if (assign(m_showPercent, on))
        update();
}

void TUiProgressStatus::SetNumSegments(int count)
{
    if (assign(m_numSegments, clampedSegments(count)))
        update();
}

void TUiProgressStatus::Paint(TCanvas& canvas)
{
    DrawFrame(canvas);
    DrawBar(canvas, GetPaneRect().inflated(0, -1), m_barStyle,
            {orHorizontal, Percent(), m_barColor, m_backColor, m_barColorStop, m_backColorStop, m_gradientDirection,
             m_numSegments, m_showPercent, false, Transparent()});
}
