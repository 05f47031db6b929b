#include "platform/widgets/standard/ScrollBox.h"

#include <QStyle>

TScrollBox::TScrollBox(QWidget* parent)
    : TControlOn(parent)
{
    setWidget(new QWidget);
    setWidgetResizable(true);
    setFocusPolicy(Qt::NoFocus);
    SetColor(clBtnFace);
    SetParentColor(true);
}

// Worked out, not asked of the viewport, which follows only once the box is shown.
TRect TScrollBox::ClientRect() const
{
    QSize room = contentsRect().size();
    if (widget()->minimumHeight() > room.height())
        room.rwidth() -= style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    return {0, 0, room.width(), room.height()};
}

void TScrollBox::AlignControls(TRect rect)
{
    QSize range(0, 0);
    int stacked = 0;
    for (const TControl* child : Controls()) {
        if (child->Visible() && child->Align() == alNone)
            range = range.expandedTo({child->BoundsRect().Right, child->BoundsRect().Bottom});
        else if (child->Visible() && child->Align() == alTop)
            stacked += child->Height();
    }
    widget()->setMinimumSize(range.expandedTo({0, stacked}));
    rect.Right = ClientRect().Right;
    TControlOn::AlignControls(rect);
}

void TScrollBox::UpdatePalette()
{
    QPalette colors;
    colors.setColor(QPalette::Window, toQColor(Color()));
    setPalette(colors);
}

void TScrollBox::FocusChanged(QWidget* focused)
{
    if (isAncestorOf(focused))
        ensureWidgetVisible(focused);
}
