#pragma once

#include "controls/common/UiColors.h"
#include "platform/widgets/graphics/Canvas.h"

/// What the faces of a push button without a theme depend on.
struct TButtonLook {
    TColor color;
    TColor parentColor;
    TColor frameColor;
    bool enabled;
    bool pressed;
    bool grouped;
    /// It is the one that Enter would press.
    bool emphasised;
    std::optional<TGradientColors> ring;
};

// Both return the rectangle inside the frame.

TRect DrawHotTrackFace(TCanvas& canvas, TRect bounds, const TButtonLook& look);
TRect DrawClassicFace(TCanvas& canvas, TRect bounds, const TButtonLook& look);

/// The ring of a hot-tracking button that Enter would press.
TGradientColors FocusRingColors(TColor face, TColor highlight);
/// The chequer of a latched button.
TBitmap BuildDownPattern(TColor face);
