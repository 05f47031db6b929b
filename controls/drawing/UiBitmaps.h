#pragma once

#include "platform/widgets/controls/Control.h"
#include "platform/widgets/graphics/Canvas.h"

/// Draws part of the bitmap, scaled to the size of `destination`, at the canvas's origin, leaving out one colour.
void BlitTransparentScaled(TCanvas& canvas, const TBitmap& bitmap, const TRect& destination, const TRect& source,
                           TColor transparentColor);
/// The same, but into `destination`.
void DrawMaskedBitmap(TCanvas& canvas, const TBitmap& bitmap, const TRect& destination, const TRect& source,
                      TColor transparentColor);

void FlipBitmapVertically(TBitmap& bitmap);
/// Repeats the filled block at the top left of the area until it covers all of it.
void ReplicateFilledBlock(TBitmap& bitmap, const TRect& area, QSize filled);
/// Mirrors the area's top left quadrant, the middle lines of an odd size included, into the other three.
void MirrorQuadrant(TBitmap& bitmap, const TRect& area);

/// Paints what the parent shows under the control onto a canvas of the control's coordinates. A control that only
/// leaves its own background unpainted needs no call: there the parent shows through by itself.
void CopyParentBackground(const TControl& control, TCanvas& canvas, bool invalidateParent);
