#pragma once

#include "controls/common/UiTypes.h"
#include "platform/widgets/graphics/Color.h"

/// Each on a scale from 0 to 240.
struct THsl {
    int Hue;
    int Saturation;
    int Luminance;

    bool operator==(const THsl&) const = default;
};

THsl SplitColorHsl(TColor color);
int HueOfColor(TColor color);
TColor ColorFromHsl(int hue, int saturation, int luminance);

TColor DarkenColor(TColor color, quint8 amount);
TColor LightenColor(TColor color, quint8 amount);
/// Lightens by a positive amount and darkens by a negative one.
TColor ShiftLuminance(TColor color, int amount);
/// The weight, out of 255, is the first colour's.
TColor MixColors(TColor first, TColor second, quint8 weight);
bool ColorsAreSimilar(TColor first, TColor second);
TColor OppositeHueColor(TColor color, int luminance);

struct TGradientColors {
    TColor Start;
    TColor Stop;
};

/// The gradient with which a control shows that the mouse is over it.
TGradientColors HotTrackColors(TColor color, TUiHotTrackColorType type);
