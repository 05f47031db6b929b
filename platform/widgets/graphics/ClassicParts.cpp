#include "platform/widgets/graphics/ClassicParts.h"

namespace {

constexpr QPoint unitOf(TArrowDirection direction)
{
    constexpr QPoint units[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    return units[int(direction)];
}

TRect drawRing(TCanvas& canvas, const TRect& rect, TColor upperLeft, TColor lowerRight)
{
    canvas.FrameRect(rect, lowerRight);
    canvas.Polyline(QPolygon({{rect.Left, rect.Bottom - 2}, rect.topLeft(), {rect.Right - 1, rect.Top}}), upperLeft);
    return rect.inflated(-1);
}

} // namespace

void DrawTriangle(TCanvas& canvas, QPoint tip, TArrowDirection direction, int rows, TColor color)
{
    const QPoint across = unitOf(direction).transposed();
    for (int row = 0; row < rows; ++row) {
        const QPoint middle = tip - unitOf(direction) * row;
        canvas.Line(middle - across * row, middle + across * (row + 1), color);
    }
}

void DrawTick(TCanvas& canvas, QPoint topLeft, TColor color)
{
    for (int x = 0; x < 7; ++x) {
        const QPoint top = topLeft + QPoint(x, 4 - std::abs(x - 2));
        canvas.Line(top, top + QPoint(0, 3), color);
    }
}

void DrawCloseSymbol(TCanvas& canvas, const TRect& rect, TColor color)
{
    for (const int x : {-4, -3}) {
        const QPoint left = rect.center() + QPoint(x, 0);
        canvas.Line(left + QPoint(0, -3), left + QPoint(7, 4), color);
        canvas.Line(left + QPoint(0, 3), left + QPoint(7, -4), color);
    }
}

void DrawBullet(TCanvas& canvas, const TRect& rect, TColor color)
{
    const TRect box = TRect::fromSize(rect.center().x() - 3, rect.center().y() - 3, 6, 6);
    canvas.FillRect(box.inflated(-1, 0), color);
    canvas.FillRect(box.inflated(0, -1), color);
}

TRect DrawSunkenEdge(TCanvas& canvas, const TRect& rect)
{
    return drawRing(canvas, drawRing(canvas, rect, clBtnShadow, clBtnHighlight), cl3DDkShadow, cl3DLight);
}

TRect DrawClassicButton(TCanvas& canvas, const TRect& rect, bool pushed)
{
    canvas.FillRect(rect, clBtnFace);
    if (!pushed)
        return drawRing(canvas, drawRing(canvas, rect, cl3DLight, cl3DDkShadow), clBtnHighlight, clBtnShadow);
    canvas.FrameRect(rect, clBtnShadow);
    return rect.inflated(-2).moved(1, 1);
}

void DrawClassicArrowButton(TCanvas& canvas, const TRect& rect, TArrowDirection direction, bool pushed, bool enabled)
{
    const QPoint tip = DrawClassicButton(canvas, rect, pushed).center() + unitOf(direction) * 2;
    DrawTriangle(canvas, tip, direction, 4, enabled ? clBtnText : clBtnShadow);
}

void DrawClassicCheckBox(TCanvas& canvas, const TRect& rect, Qt::CheckState check, bool pushed, bool enabled)
{
    const bool muted = !enabled || check == Qt::PartiallyChecked;
    const TRect inside = DrawSunkenEdge(canvas, rect);
    canvas.FillRect(inside, muted || pushed ? clBtnFace : clWindow);
    if (check != Qt::Unchecked)
        DrawTick(canvas, inside.center() - QPoint(3, 3), muted ? clBtnShadow : clWindowText);
}
