#include "controls/drawing/UiGlyphs.h"

#include "controls/common/UiSchemes.h"
#include "controls/drawing/UiBorders.h"
#include "controls/drawing/UiGradients.h"
#include "platform/widgets/graphics/Themes.h"

namespace {

QPoint glyphCentre(const TRect& bounds)
{
    return bounds.center() - QPoint(0, bounds.height() % 2 == 0);
}

/// The colour of the theme's own drop-down arrow.
TColor themedGlyphColor()
{
    TBitmap sample = makeBitmap({17, 21}, clWindow);
    {
        TCanvas canvas(&sample);
        DrawThemed(canvas, TThemePart::ComboButton, {0, 0, 16, 20});
    }
    const TColor color = fromQColor(sample.pixelColor(8, 10));
    return ColorsAreSimilar(color, clWindow) ? cl3DDkShadow : color;
}

TColor glyphColor(bool themed, bool enabled, TColor face)
{
    if (!enabled)
        return clBtnShadow;
    if (themed)
        return themedGlyphColor();
    return ColorsAreSimilar(face, clBlack) ? cl3DDkShadow : clBlack;
}

void fillShape(TCanvas& canvas, QPoint origin, const QList<QPoint>& corners, TColor color)
{
    canvas.FillPolygon(QPolygon(corners).translated(origin), color);
}

TColor checkFill(const TCheckGlyphLook& look)
{
    if (look.drawState == TCheckDrawState::Down)
        return DarkenColor(look.focusColor, 20);
    if (look.drawState == TCheckDrawState::Disabled)
        return look.disabledColor;
    if (look.readOnly && (!look.focused || look.readOnlyColorOnFocus))
        return look.readOnlyColor;
    return look.focused ? look.focusColor : look.fillColor;
}

} // namespace

void DrawComboArrow(TCanvas& canvas, const TRect& bounds, bool themed, bool enabled, TColor face)
{
    const TColor color = glyphColor(themed, enabled, face);
    if (themed)
        fillShape(canvas, glyphCentre(bounds) + QPoint(0, 4), {{0, 0}, {-4, -5}, {-3, -7}, {0, -3}, {3, -7}, {5, -5}},
                  color);
    else
        DrawTriangle(canvas, glyphCentre(bounds) + QPoint(0, 2), TArrowDirection::Down, 4, color);
}

void DrawScrollArrow(TCanvas& canvas, const TRect& bounds, bool themed, TArrowDirection direction, bool enabled,
                     TColor face)
{
    static const struct {
        QPoint classicTip;
        QPoint themedOrigin;
        QList<QPoint> themedShape;
    } arrows[] = {
        {{0, -2}, {0, 4}, {{0, -5}, {4, 0}, {1, 0}, {0, -2}, {-1, 0}, {-4, 0}}},
        {{0, 1}, {0, 2}, {{0, 0}, {-3, -4}, {0, -4}, {0, -3}, {1, -4}, {4, -4}}},
        {{-2, 0}, {-1, 0}, {{0, 0}, {4, -4}, {4, -1}, {3, 0}, {4, 1}, {4, 4}}},
        {{1, 0}, {-3, 0}, {{4, 0}, {0, 4}, {0, 1}, {1, 0}, {0, -1}, {0, -4}}},
    };
    const auto& arrow = arrows[int(direction)];
    const TColor color = glyphColor(themed, enabled, face);
    if (themed)
        fillShape(canvas, glyphCentre(bounds) + arrow.themedOrigin, arrow.themedShape, color);
    else
        DrawTriangle(canvas, glyphCentre(bounds) + arrow.classicTip, direction, 4, color);
}

void DrawCrossGlyph(TCanvas& canvas, const TRect& bounds, TColor color)
{
    static const QList<QPoint> small{{0, -1}, {1, -2}, {3, -2}, {1, 0},   {3, 3},   {1, 2},  {0, 1},
                                     {-3, 3}, {-3, 2}, {-1, 0}, {-3, -2}, {-1, -2}, {-1, -1}};
    static const QList<QPoint> large{{0, -1}, {2, -3}, {5, -3}, {2, 0},  {5, 4},   {2, 3},
                                     {0, 1},  {-2, 4}, {-4, 3}, {-1, 0}, {-4, -3}, {-1, -3}};
    fillShape(canvas, glyphCentre(bounds), bounds.height() <= 10 || bounds.width() < 9 ? small : large, color);
}

void DrawCloseGlyph(TCanvas& canvas, const TRect& bounds, bool themed, bool enabled)
{
    DrawCrossGlyph(canvas, bounds, glyphColor(themed, enabled, clWhite));
}

void DrawHotRing(TCanvas& canvas, const TRect& bounds, TGradientDirection direction, TGradientColors colors)
{
    if (!FullColorDisplay)
        return;
    const TCanvas::Clip ring(canvas, TCanvas::AllBut(bounds.inflated(-2)));
    DrawGradientRect(canvas, bounds, direction, colors.Start, colors.Stop);
}

void DrawCheckGlyph(TCanvas& canvas, const TRect& bounds, const TCheckGlyphLook& look)
{
    const bool hot = look.drawState == TCheckDrawState::Hot;
    const bool hotFrame = hot && look.hotTrackStyle == htsFrame;
    const TRect inside = DrawBoxOutline(canvas, bounds, hotFrame ? look.hotColors.Stop : look.frameColor);
    canvas.FillRect(inside, checkFill(look));

    const TColor tick = look.drawState == TCheckDrawState::Disabled ? clBtnShadow : look.tickColor;
    if (look.state == Qt::Checked)
        DrawTick(canvas, inside.topLeft() + QPoint(2, 2), tick);
    else if (look.state == Qt::PartiallyChecked)
        canvas.FillRect(inside.inflated(-2), tick);

    if (hotFrame)
        DrawBoxOutline(canvas, inside, look.hotColors.Stop);
    else if (hot)
        DrawHotRing(canvas, inside, gdDiagonalDown, look.hotColors);
}
