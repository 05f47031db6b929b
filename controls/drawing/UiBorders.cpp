#include "controls/drawing/UiBorders.h"

#include "controls/common/UiColors.h"

#include <QWidget>

namespace {

struct Ring {
    TColor upperLeft;
    TColor lowerRight;
};

TRect drawRings(TCanvas& canvas, TRect bounds, std::initializer_list<Ring> rings, TSides sides)
{
    for (const Ring& ring : rings)
        bounds = DrawEdgeLines(canvas, bounds, ring.upperLeft, ring.lowerRight, sides);
    return bounds;
}

TRect drawEtched(TCanvas& canvas, TRect r, TColor upperLeft, TColor lowerRight, TSides sides)
{
    const bool left = sides & sdLeft, top = sides & sdTop, right = sides & sdRight, bottom = sides & sdBottom;
    if (right || top)
        canvas.Pixel(r.Right - 1, r.Top, right ? lowerRight : upperLeft);
    if (bottom || left)
        canvas.Pixel(r.Left, r.Bottom - 1, bottom ? lowerRight : upperLeft);
    if (top != left)
        canvas.Pixel(r.Left + left, r.Top + top, lowerRight);
    if (bottom != right)
        canvas.Pixel(r.Right - 1 - right, r.Bottom - 1 - bottom, upperLeft);

    const TRect shifted{r.Left + 1, r.Top + 1, r.Right, r.Bottom};
    DrawEdgeLines(canvas, shifted, lowerRight, lowerRight, sides);
    DrawEdgeLines(canvas, shifted.moved(-1, -1), upperLeft, upperLeft, sides);
    return ShrinkSides(r, 2, sides);
}

/// One of a panel's two borders. A rounded one first covers its corners with `outside` and `inside`.
TRect drawPanelBorder(TCanvas& canvas, TRect bounds, TFrameStyleEx style, const TPanelBorders& b, TColor outside,
                      TColor inside)
{
    const TColor flat = ShiftLuminance(b.flatColor, b.flatColorAdjustment);
    switch (style) {
    case fsFlat:
    case fsFlatBold:
        return DrawEdgeBand(canvas, bounds, flat, flat, BorderThickness(style), b.sides);
    case fsFlatRounded:
        drawRings(canvas, bounds, {{outside, outside}, {inside, inside}}, b.sides);
        return DrawRoundCornerBorder(canvas, bounds, flat, b.sides);
    case fsPopup:
        return DrawEdgeBand(canvas, bounds, b.highlight, b.shadow, b.bevelWidth, b.sides);
    case fsStatus:
        return DrawEdgeBand(canvas, bounds, b.shadow, b.highlight, b.bevelWidth, b.sides);
    default:
        return DrawStyledBorderSides(canvas, bounds, style, b.sides);
    }
}

} // namespace

TRect ShrinkSides(TRect bounds, int amount, TSides sides)
{
    const auto on = [&](TSide side) { return sides.testFlag(side) ? amount : 0; };
    return {bounds.Left + on(sdLeft), bounds.Top + on(sdTop), bounds.Right - on(sdRight), bounds.Bottom - on(sdBottom)};
}

int BorderThickness(TFrameStyleEx style, int bevelWidth)
{
    if (style == fsStatus || style == fsPopup)
        return bevelWidth;
    if (style == fsNone)
        return 0;
    return style == fsFlat ? 1 : 2;
}

TRect DrawEdgeLines(TCanvas& canvas, TRect bounds, TColor upperLeft, TColor lowerRight, TSides sides)
{
    const auto [left, top, right, bottom] = bounds;
    canvas.FillRect({left, top, left + 1, bottom}, sides & sdLeft ? upperLeft : clNone);
    canvas.FillRect({left, top, right, top + 1}, sides & sdTop ? upperLeft : clNone);
    canvas.FillRect({right - 1, top, right, bottom}, sides & sdRight ? lowerRight : clNone);
    canvas.FillRect({left, bottom - 1, right, bottom}, sides & sdBottom ? lowerRight : clNone);
    return ShrinkSides(bounds, 1, sides);
}

TRect DrawEdgeBand(TCanvas& canvas, TRect bounds, TColor upperLeft, TColor lowerRight, int width, TSides sides)
{
    for (int ring = 0; ring < width; ++ring)
        bounds = DrawEdgeLines(canvas, bounds, upperLeft, lowerRight, sides);
    return bounds;
}

TRect Draw3DEdgeSides(TCanvas& canvas, TRect bounds, bool lowered, TSides sides)
{
    return lowered ? drawRings(canvas, bounds, {{clBtnShadow, clBtnHighlight}, {cl3DDkShadow, cl3DLight}}, sides)
                   : drawRings(canvas, bounds, {{cl3DLight, cl3DDkShadow}, {clBtnHighlight, clBtnShadow}}, sides);
}

TRect DrawButtonEdgeSides(TCanvas& canvas, TRect bounds, bool down, TSides sides)
{
    return down ? drawRings(canvas, bounds, {{clBtnText, clBtnText}, {clBtnShadow, clBtnShadow}}, sides)
                : drawRings(canvas, bounds, {{clBtnHighlight, cl3DDkShadow}, {cl3DLight, clBtnShadow}}, sides);
}

TRect DrawTintedButtonEdgeSides(TCanvas& canvas, TRect bounds, TColor color, bool down, TSides sides)
{
    const TColor dark = DarkenColor(color, 50), darker = DarkenColor(color, 100);
    if (down)
        return drawRings(canvas, bounds, {{darker, darker}, {dark, dark}}, sides);
    return drawRings(canvas, bounds, {{LightenColor(color, 100), darker}, {LightenColor(color, 40), dark}}, sides);
}

TRect DrawStyledBorderSides(TCanvas& canvas, TRect bounds, TFrameStyle style, TSides sides)
{
    switch (style) {
    case fsFlat:
        return DrawEdgeLines(canvas, bounds, cl3DDkShadow, cl3DDkShadow, sides);
    case fsStatus:
        return DrawEdgeLines(canvas, bounds, clBtnShadow, clBtnHighlight, sides);
    case fsPopup:
        return DrawEdgeLines(canvas, bounds, clBtnHighlight, clBtnShadow, sides);
    case fsFlatBold:
        return DrawEdgeBand(canvas, bounds, clBtnShadow, clBtnShadow, 2, sides);
    case fsLowered:
    case fsRaised:
        return Draw3DEdgeSides(canvas, bounds, style == fsLowered, sides);
    case fsButtonDown:
    case fsButtonUp:
        return DrawButtonEdgeSides(canvas, bounds, style == fsButtonDown, sides);
    case fsGroove:
        return drawEtched(canvas, bounds, clBtnShadow, clBtnHighlight, sides);
    case fsBump:
        return drawEtched(canvas, bounds, clBtnHighlight, clBtnShadow, sides);
    default:
        return bounds;
    }
}

TRect DrawTintedBorderSides(TCanvas& canvas, TRect bounds, TColor color, TFrameStyle style, TSides sides)
{
    const TColor dark = DarkenColor(color, 50), darker = DarkenColor(color, 100);
    const TColor light = LightenColor(color, 50), lighter = LightenColor(color, 100);
    switch (style) {
    case fsFlat:
    case fsFlatBold:
        return DrawEdgeBand(canvas, bounds, dark, dark, BorderThickness(style), sides);
    case fsGroove:
        return drawEtched(canvas, bounds, dark, lighter, sides);
    case fsBump:
        return drawEtched(canvas, bounds, lighter, dark, sides);
    case fsLowered:
        return drawRings(canvas, bounds, {{dark, lighter}, {darker, light}}, sides);
    case fsRaised:
        return drawRings(canvas, bounds, {{light, darker}, {lighter, dark}}, sides);
    case fsButtonDown:
    case fsButtonUp:
        return DrawTintedButtonEdgeSides(canvas, bounds, color, style == fsButtonDown, sides);
    case fsStatus:
        return DrawEdgeLines(canvas, bounds, dark, lighter, sides);
    case fsPopup:
        return DrawEdgeLines(canvas, bounds, lighter, dark, sides);
    default:
        return bounds;
    }
}

TRect Draw3DEdge(TCanvas& canvas, TRect bounds, bool lowered)
{
    return Draw3DEdgeSides(canvas, bounds, lowered, allSides);
}

TRect DrawButtonEdge(TCanvas& canvas, TRect bounds, bool down)
{
    return DrawButtonEdgeSides(canvas, bounds, down, allSides);
}

TRect DrawTintedButtonEdge(TCanvas& canvas, TRect bounds, TColor color, bool down)
{
    return DrawTintedButtonEdgeSides(canvas, bounds, color, down, allSides);
}

TRect DrawStyledBorder(TCanvas& canvas, TRect bounds, TFrameStyle style)
{
    return DrawStyledBorderSides(canvas, bounds, style, allSides);
}

TRect DrawTintedBorder(TCanvas& canvas, TRect bounds, TColor color, TFrameStyle style)
{
    return DrawTintedBorderSides(canvas, bounds, color, style, allSides);
}

TRect DrawBoxOutline(TCanvas& canvas, TRect bounds, TColor color)
{
    return DrawEdgeLines(canvas, bounds, color, color, allSides);
}

TRect DrawSoftOutline(TCanvas& canvas, TRect bounds, TColor color)
{
    DrawEdgeLines(canvas, bounds.inflated(0, -1), color, color, sdLeft | sdRight);
    DrawEdgeLines(canvas, bounds.inflated(-1, 0), color, color, sdTop | sdBottom);
    return bounds.inflated(-1);
}

TRect DrawDottedFocusRect(TCanvas& canvas, TRect bounds)
{
    for (int y = bounds.Top + 1; y < bounds.Bottom; y += 2) {
        canvas.Pixel(bounds.Left, y, clBlack);
        canvas.Pixel(bounds.Right - 1, y, clBlack);
    }
    for (int x = bounds.Left + 1; x < bounds.Right; x += 2) {
        canvas.Pixel(x, bounds.Top, clBlack);
        canvas.Pixel(x, bounds.Bottom - 1, clBlack);
    }
    return bounds.inflated(-1);
}

TRect DrawRoundCornerBorder(TCanvas& canvas, TRect bounds, TColor color, TSides sides)
{
    const TSides upright = sides & (sdLeft | sdRight), level = sides & (sdTop | sdBottom);
    DrawEdgeLines(canvas, ShrinkSides(bounds, 2, level), color, color, upright);
    DrawEdgeLines(canvas, ShrinkSides(bounds, 2, upright), color, color, level);
    for (const auto& [vertical, x] : {std::pair{sdLeft, bounds.Left + 1}, {sdRight, bounds.Right - 2}}) {
        for (const auto& [horizontal, y] : {std::pair{sdTop, bounds.Top + 1}, {sdBottom, bounds.Bottom - 2}})
            canvas.Pixel(x, y, sides.testFlags(vertical | horizontal) ? color : clNone);
    }
    return ShrinkSides(bounds, 2, sides);
}

TRect DrawPanelBorders(TCanvas& canvas, TRect bounds, const TPanelBorders& borders)
{
    const TColor fill = borders.transparent ? clNone : borders.fillColor;
    const bool moreFollows = borders.width > 0 || borders.inner != fsNone;
    bounds = drawPanelBorder(canvas, bounds, borders.outer, borders, borders.transparent ? clNone : borders.parentColor,
                             moreFollows ? borders.color : fill);
    bounds = DrawEdgeBand(canvas, bounds, borders.color, borders.color, borders.width, borders.sides);
    if (borders.inner == fsFlat && borders.softInnerFlat)
        return DrawSoftOutline(canvas, bounds, ShiftLuminance(borders.flatColor, borders.flatColorAdjustment));
    return drawPanelBorder(canvas, bounds, borders.inner, borders, borders.color, fill);
}

void DrawControlFrame(TCanvas& canvas, QSize size, TFrameStyle style, TColor color, TColor frameColor, TSides sides,
                      bool keepInterior)
{
    const TRect bounds{0, 0, size.width(), size.height()};
    if (!keepInterior)
        DrawEdgeBand(canvas, bounds, color, color, 2, allSides);
    if (style == fsFlat || style == fsFlatBold)
        DrawEdgeBand(canvas, bounds, frameColor, frameColor, BorderThickness(style), sides);
    else if (color == clWindow)
        DrawStyledBorderSides(canvas, bounds, style, sides);
    else
        DrawTintedBorderSides(canvas, bounds, color, style, sides);
}

void RedrawNonClientFrame(QWidget& window)
{
    window.update(QRegion(window.rect()) - window.rect().adjusted(2, 2, -2, -2));
}
