#pragma once

#include "platform/widgets/graphics/Canvas.h"

// The standard parts of the look without themes.

enum class TArrowDirection { Up, Down, Left, Right };

/// A solid triangle of rows of 1, 3, 5 and so on pixels, with its tip at the point.
void DrawTriangle(TCanvas& canvas, QPoint tip, TArrowDirection direction, int rows, TColor color);
/// A tick of 7 by 7 pixels.
void DrawTick(TCanvas& canvas, QPoint topLeft, TColor color);
/// A small cross or a bullet in the middle of the rectangle.
void DrawCloseSymbol(TCanvas& canvas, const TRect& rect, TColor color);
void DrawBullet(TCanvas& canvas, const TRect& rect, TColor color);

/// The sunken, two-pixel edge of an editor; returns the rectangle inside it.
TRect DrawSunkenEdge(TCanvas& canvas, const TRect& rect);
/// A button's face, flat while it is pushed; returns the rectangle for what it shows.
TRect DrawClassicButton(TCanvas& canvas, const TRect& rect, bool pushed);
void DrawClassicArrowButton(TCanvas& canvas, const TRect& rect, TArrowDirection direction, bool pushed, bool enabled);
void DrawClassicCheckBox(TCanvas& canvas, const TRect& rect, Qt::CheckState check, bool pushed, bool enabled);
