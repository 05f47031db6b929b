#pragma once

#include "controls/tabs/TabSettings.h"

// Where the things inside and around one tab stand, given its rectangle on the control.

/// How much of a tab's length the close button inside it takes.
inline constexpr int activeCloseRoom = 20;

/// The side of a tab that faces away from the card, which is also the card's side along the tabs.
TSide outerSide(const TabSettings& settings);
/// The side of a tab that stands on the card.
TSide cardSide(const TabSettings& settings);
/// The room for the tab's image and text, in a tab that is longer by `coveredEnd` at its square end.
TRect tabContentRect(const TabSettings& settings, TRect tab, bool showsFocus, int coveredEnd);
/// The end of the tab at which the close button inside it stands.
TSide activeCloseSide(const TabSettings& settings);
TRect activeCloseRect(const TabSettings& settings, const TRect& content);
/// The band along the tab's outer edge.
TRect tabBarRect(const TabSettings& settings, const TRect& tab);
TRect tabFocusRect(const TabSettings& settings, const TRect& text);
/// Where a dragged tab would land: before or after this one.
TRect dropIndicatorRect(const TabSettings& settings, const TRect& tab, int rowDepth, bool before);
