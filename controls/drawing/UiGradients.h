#pragma once

#include "controls/common/UiTypes.h"
#include "platform/widgets/graphics/Canvas.h"

/// Paints every pixel of the bounds. With `steps` 1 a band ends at each change of colour; more gives wider bands.
void DrawGradientRect(TCanvas& canvas, const TRect& bounds, TGradientDirection direction, TColor start, TColor stop,
                      quint8 steps = 1);

/// Fills a strip 8 pixels wide: along x if `xPos` is not 0, else along y. A negative position gives one run from
/// `start` to `stop`; a positive one gives two that meet there in `stop`.
void FillLinearBands(TCanvas& canvas, int xPos, int yPos, int length, TColor start, TColor stop, quint8 steps);
/// Fills the top left quadrant, from `stop` in the middle, which the insets widen, to `start` in the corner.
void FillBoxBands(TCanvas& canvas, int width, int height, int insetX, int insetY, TColor start, TColor stop,
                  quint8 steps);
/// `start` lies at the bottom left for a positive width, and at the top left for a negative one.
void FillDiagonalBands(TCanvas& canvas, int width, int height, TColor start, TColor stop, quint8 steps);
