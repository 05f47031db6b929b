#pragma once

#include "controls/tabs/TabTypes.h"

/// All that the geometry of a tab control depends on, besides the sizes of what its tabs show.
struct TabSettings {
    QSize size;
    TUiTabStyle style = tsSingleSlant;
    TUiTabOrientation side = toTop;
    bool reverse = false;
    bool verticalText = false;
    bool multiLine = false;
    bool alignTabs = false;
    bool softCorners = false;
    bool showCard = true;
    bool showCardFrame = true;
    bool showFullFrame = true;
    bool showShadow = true;
    bool closeButton = false;
    bool menuButton = false;
    int margin = 0;
    int rowIndent = 5;
    int rowOverlap = 5;
    int tabOverlap = -1;
    int tabWidth = 0;
    int tabHeight = 0;
    int cutCornerSize = 6;
    /// Of one line in the tabs' font.
    int textHeight = 13;

    bool horizontal() const { return side == toTop || side == toBottom; }
    /// Of these styles the selected tab is larger than the others.
    bool enlarges() const { return style == tsRoundCorners || style == tsSquareCorners; }
    bool textRunsAlong() const { return horizontal() != verticalText; }
    /// Whether each tab's slant lies over the start of the tab after it, which is drawn beneath.
    bool slantCoversNext() const { return style == (reverse ? tsBackSlant : tsSingleSlant); }
    bool castsShadow() const { return showShadow && side == toTop && !reverse; }
    int along(QSize extent) const { return horizontal() ? extent.width() : extent.height(); }
    int across(QSize extent) const { return horizontal() ? extent.height() : extent.width(); }

    /// How far a tab of that depth reaches under its neighbour.
    int slant(int depth) const
    {
        if (style == tsSingleSlant || style == tsBackSlant)
            return depth / 2;
        return style == tsDoubleSlant ? depth : tabOverlap + (style == tsSquareCorners);
    }
};
