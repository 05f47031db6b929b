#pragma once

#include "controls/common/UiTypes.h"
#include "platform/widgets/graphics/Canvas.h"

// Each border routine draws on the given sides and returns the rectangle inside what it drew.

TRect ShrinkSides(TRect bounds, int amount, TSides sides);
/// How many pixels a border of the style takes.
int BorderThickness(TFrameStyleEx style, int bevelWidth = 1);

TRect DrawEdgeLines(TCanvas& canvas, TRect bounds, TColor upperLeft, TColor lowerRight, TSides sides);
TRect DrawEdgeBand(TCanvas& canvas, TRect bounds, TColor upperLeft, TColor lowerRight, int width, TSides sides);
TRect Draw3DEdgeSides(TCanvas& canvas, TRect bounds, bool lowered, TSides sides);
TRect DrawButtonEdgeSides(TCanvas& canvas, TRect bounds, bool down, TSides sides);
TRect DrawTintedButtonEdgeSides(TCanvas& canvas, TRect bounds, TColor color, bool down, TSides sides);
/// In system colours.
TRect DrawStyledBorderSides(TCanvas& canvas, TRect bounds, TFrameStyle style, TSides sides);
/// In colours derived from one.
TRect DrawTintedBorderSides(TCanvas& canvas, TRect bounds, TColor color, TFrameStyle style, TSides sides);

TRect Draw3DEdge(TCanvas& canvas, TRect bounds, bool lowered);
TRect DrawButtonEdge(TCanvas& canvas, TRect bounds, bool down);
TRect DrawTintedButtonEdge(TCanvas& canvas, TRect bounds, TColor color, bool down);
TRect DrawStyledBorder(TCanvas& canvas, TRect bounds, TFrameStyle style);
TRect DrawTintedBorder(TCanvas& canvas, TRect bounds, TColor color, TFrameStyle style);

TRect DrawBoxOutline(TCanvas& canvas, TRect bounds, TColor color);
/// Without the four corner pixels.
TRect DrawSoftOutline(TCanvas& canvas, TRect bounds, TColor color);
TRect DrawDottedFocusRect(TCanvas& canvas, TRect bounds);
TRect DrawRoundCornerBorder(TCanvas& canvas, TRect bounds, TColor color, TSides sides);

/// A panel's border, from the outside in: `outer`, `width` rings in `color`, `inner`.
struct TPanelBorders {
    TFrameStyleEx outer = fsNone;
    TFrameStyleEx inner = fsNone;
    int width = 0;
    TSides sides = allSides;
    int bevelWidth = 1;
    TColor color = clBtnFace;
    TColor highlight = clBtnHighlight;
    TColor shadow = clBtnShadow;
    TColor flatColor = clBtnShadow;
    int flatColorAdjustment = 0;
    TColor fillColor = clBtnFace;
    TColor parentColor = clBtnFace;
    bool transparent = false;
    bool softInnerFlat = false;
};
TRect DrawPanelBorders(TCanvas& canvas, TRect bounds, const TPanelBorders& borders);

/// The frame in the two outermost pixels of a framed control, whose own colour is `color`.
void DrawControlFrame(TCanvas& canvas, QSize size, TFrameStyle style, TColor color, TColor frameColor, TSides sides,
                      bool keepInterior);
/// Has those two pixels painted anew.
void RedrawNonClientFrame(QWidget& window);
