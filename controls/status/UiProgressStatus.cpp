#include "controls/status/UiProgressStatus.h"

#include "controls/drawing/UiBars.h"

TUiProgressStatus::TUiProgressStatus(QWidget* parent)
    : TUiCustomStatusPane(parent)
    , TProgressLook({.backColor = clBtnFace, .numSegments = 15})
{
    SetShowHint(true);
}

void TUiProgressStatus::SetBarStyle(TBarStyle style)
{
    if (!assign(m_barStyle, style))
        return;
    SetShowPercent(false);
    update();
}

void TUiProgressStatus::Paint(TCanvas& canvas)
{
    DrawFrame(canvas);
    TBarLook look = this->look(Percent());
    look.transparentBack = Transparent();
    DrawBar(canvas, GetPaneRect().inflated(0, -1), m_barStyle, look);
}
