#pragma once

#include "controls/common/UiTypes.h"
#include "platform/widgets/graphics/Canvas.h"

/// What the three bars are drawn from; each uses the members that it needs.
struct TBarLook {
    TOrientation orientation = orHorizontal;
    /// 100 or more fills the bar.
    int percent = 0;
    TColor barColor = clHighlight;
    TColor backColor = clWhite;
    TColor barColorStop = clHotLight;
    TColor backColorStop = clBtnFace;
    TGradientDirection gradientDirection = gdHorizontalCenter;
    int numSegments = 20;
    bool showPercent = false;
    bool themeAware = false;
    bool transparentBack = false;
};

void DrawSegmentBar(TCanvas& canvas, const TRect& bounds, const TBarLook& look);
/// The text reads in the back colour over the bar, and in the bar's colour over the rest.
void DrawPercentBar(TCanvas& canvas, const TRect& bounds, const TBarLook& look);
void DrawGradientPercentBar(TCanvas& canvas, const TRect& bounds, const TBarLook& look);

void DrawBar(TCanvas& canvas, const TRect& bounds, TBarStyle style, const TBarLook& look);
