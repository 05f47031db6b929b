#include "platform/widgets/hints/HintWindow.h"

#include "platform/widgets/graphics/Canvas.h"

#include <QGuiApplication>
#include <QScreen>

THintWindow::THintWindow(QWidget* owner)
    : TCustomControl(owner)
{
    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    SetSubComponent(true);
    SetColor(clInfoBk);
    SetFont({.Color = clInfoText});
}

TRect THintWindow::CalcHintRect(int maxWidth, const QString& hint) const
{
    const QSize text = MeasureText(Font(), hint, maxWidth, Qt::TextWordWrap);
    return {0, 0, text.width() + 6, text.height() + 2};
}

void THintWindow::ActivateHint(TRect rect, const QString& hint)
{
    SetCaption(hint);
    rect.Bottom += 4;
    const QScreen* monitor = QGuiApplication::screenAt(rect.topLeft());
    const TRect room = TRect::from((monitor ? monitor : screen())->geometry());
    rect = rect.moved(std::min(0, room.Right - rect.Right), std::min(0, room.Bottom - rect.Bottom));
    SetBounds(rect.moved(std::max(0, room.Left - rect.Left), std::max(0, room.Top - rect.Top)));
    show();
}

void THintWindow::Paint(TCanvas& canvas)
{
    canvas.FrameRect(ClientRect(), clWindowFrame);
    canvas.DrawText({3, 3, Width() - 2, Height()}, Caption(), Qt::TextWordWrap);
}
