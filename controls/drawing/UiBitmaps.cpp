#include "controls/drawing/UiBitmaps.h"

#include "platform/widgets/controls/CustomControl.h"

void BlitTransparentScaled(TCanvas& canvas, const TBitmap& bitmap, const TRect& destination, const TRect& source,
                           TColor transparentColor)
{
    DrawMaskedBitmap(canvas, bitmap, destination.moved(-destination.Left, -destination.Top), source, transparentColor);
}

void DrawMaskedBitmap(TCanvas& canvas, const TBitmap& bitmap, const TRect& destination, const TRect& source,
                      TColor transparentColor)
{
    canvas.Painter().drawImage(destination.toQRect(),
                               withColorReplaced(bitmap.copy(source.toQRect()), transparentColor, clNone));
}

void FlipBitmapVertically(TBitmap& bitmap)
{
    bitmap.mirror();
}

void ReplicateFilledBlock(TBitmap& bitmap, const TRect& area, QSize filled)
{
    const TBitmap block = bitmap.copy(QRect(area.topLeft(), filled));
    TCanvas canvas(&bitmap);
    canvas.Painter().setBrushOrigin(area.topLeft());
    canvas.FillRect(area, block);
}

void MirrorQuadrant(TBitmap& bitmap, const TRect& area)
{
    const TBitmap quadrant = bitmap.copy(area.Left, area.Top, (area.width() + 1) / 2, (area.height() + 1) / 2);
    const int right = area.Right - quadrant.width();
    const int bottom = area.Bottom - quadrant.height();
    TCanvas canvas(&bitmap);
    canvas.Draw({right, area.Top}, quadrant.mirrored(true, false));
    canvas.Draw({area.Left, bottom}, quadrant.mirrored(false, true));
    canvas.Draw({right, bottom}, quadrant.mirrored(true, true));
}

void CopyParentBackground(const TControl& control, TCanvas& canvas, bool invalidateParent)
{
    const TControl* parent = control.Parent();
    if (!parent)
        return;
    QWidget& behind = parent->Widget();
    behind.render(&canvas.Painter(), -control.Widget().mapTo(&behind, QPoint()), behind.rect(), {});
    if (invalidateParent && !qobject_cast<TCustomControl*>(&behind) && !control.Designing())
        behind.update();
}
