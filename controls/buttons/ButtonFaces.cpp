#include "controls/buttons/ButtonFaces.h"

#include "controls/common/UiSchemes.h"
#include "controls/drawing/UiBorders.h"
#include "controls/drawing/UiGlyphs.h"
#include "controls/drawing/UiGradients.h"

TRect DrawHotTrackFace(TCanvas& canvas, TRect bounds, const TButtonLook& look)
{
    if (!look.enabled) {
        const TColor frame = look.color == clBtnFace ? LightenColor(clBtnShadow, 30) : DarkenColor(look.color, 80);
        bounds = DrawSoftOutline(canvas, bounds.inflated(-1), frame);
        canvas.FillRect(bounds, look.color);
        return bounds;
    }

    DrawRoundCornerBorder(canvas, bounds, DarkenColor(look.parentColor, 20), allSides);
    {
        const TCanvas::Clip lowerRight(canvas, TRect{bounds.Left + 2, bounds.Top + 2, bounds.Right, bounds.Bottom});
        DrawRoundCornerBorder(canvas, bounds, LightenColor(look.parentColor, 20), allSides);
    }
    bounds = DrawSoftOutline(canvas, bounds.inflated(-1), look.frameColor);
    if (look.pressed) {
        canvas.FillRect(bounds, DarkenColor(look.color, 10));
        return bounds;
    }

    TRect face = DrawEdgeLines(canvas, bounds, clNone, DarkenColor(look.color, 30), sdBottom);
    face = DrawEdgeLines(canvas, face, clNone, DarkenColor(look.color, 20), sdBottom);
    if (FullColorDisplay)
        DrawGradientRect(canvas, face, gdHorizontalEnd, LightenColor(look.color, 30), DarkenColor(look.color, 10));
    else
        canvas.FillRect(face, look.color);
    if (look.ring)
        DrawHotRing(canvas, bounds, gdHorizontalEnd, *look.ring);
    return bounds;
}

TRect DrawClassicFace(TCanvas& canvas, TRect bounds, const TButtonLook& look)
{
    if (look.emphasised)
        bounds = DrawBoxOutline(canvas, bounds, clWindowFrame);
    const bool tinted = look.color != clBtnFace;
    if (look.grouped && look.pressed)
        bounds = tinted ? DrawTintedBorder(canvas, bounds, look.color, fsLowered)
                        : DrawStyledBorder(canvas, bounds, fsLowered);
    else
        bounds = tinted ? DrawTintedButtonEdge(canvas, bounds, look.color, look.pressed)
                        : DrawButtonEdge(canvas, bounds, look.pressed);
    canvas.FillRect(bounds, look.color);
    return bounds;
}

TGradientColors FocusRingColors(TColor face, TColor highlight)
{
    const TColor strong = ColorsAreSimilar(highlight, clBtnFace) ? DarkenColor(highlight, 30) : highlight;
    return {MixColors(strong, LightenColor(face, 30), 60), MixColors(strong, LightenColor(face, 30), 160)};
}

TBitmap BuildDownPattern(TColor face)
{
    TBitmap pattern = makeBitmap({8, 8}, face);
    for (int y = 0; y < 8; ++y) {
        for (int x = y % 2; x < 8; x += 2)
            pattern.setPixelColor(x, y, toQColor(face == clSilver ? clGray : clSilver));
    }
    return pattern;
}
