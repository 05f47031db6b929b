#include "platform/widgets/controls/CustomControl.h"

#include "platform/widgets/docking/DockTree.h"

TCustomControl::TCustomControl(QWidget* parent)
    : TControlOn(parent)
{
    SetColor(clBtnFace);
    SetParentColor(true);
}

void TCustomControl::EraseBackground(TCanvas& canvas)
{
    canvas.FillRect(TRect::from(rect()), Color());
}

void TCustomControl::paintEvent(QPaintEvent*)
{
    TCanvas canvas(this);
    canvas.Font = Font();
    EraseBackground(canvas);
    Paint(canvas);
    if (DockManager())
        DockManager()->PaintSite(canvas);
}
