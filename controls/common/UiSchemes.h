#pragma once

#include "controls/common/UiColors.h"

/// 0 for the normal (blue) desktop scheme, 1 for olive, 2 for silver.
int DetectXPColorScheme();
bool ScreenHasFullColor();

/// The answers of those two, as the controls go by them.
inline int XPColorScheme = 0;
inline bool FullColorDisplay = true;
/// Asks for both; it runs once, at the start.
void ReadDisplayFacts();

/// One of the theme's colours, in the order of `TThemeColor`; `clBtnFace` without themes.
TColor ThemeElementColor(int element);

struct TSchemeColors {
    TColor Start;
    TColor Stop;
    TColor Frame;
};

// The desktop scheme's colours for `gcsMSOffice` while themes are on; otherwise ones derived from system colours.

TSchemeColors SchemeSelectionColors(TUiGradientColorStyle style);
TGradientColors SchemeBarColors(TUiGradientColorStyle style);
TColor SchemeFrameColor(TUiGradientColorStyle style);
TSchemeColors SchemeGradientColors(TUiGradientColorStyle style);
