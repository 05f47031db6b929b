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
    /// How much longer a tab that fits its content in that depth is at its square end, so that what it shows there
    /// clears the slant of the neighbour that lies over it: the tab before, or the selected one. A single line of text
    /// along the row clears it as it is; what reaches closer to the card needs more.
    int coveredEnd(int depth) const
    {
        if (style != tsSingleSlant && style != tsBackSlant)
            return 0;
        return textRunsAlong() ? std::max(0, slant(depth) - slant(textHeight + 6)) : slant(depth);
    }
    bool castsShadow() const { return showShadow && side == toTop && !reverse; }
    int along(QSize extent) const { return horizontal() ? extent.width() : extent.height(); }
    int across(QSize extent) const { return horizontal() ? extent.height() : extent.width(); }
    /// The depth that `TabWidth` and `TabHeight` give a tab, 0 if they give none.
    int givenDepth() const { return across({tabWidth, tabHeight}); }

    /// How far a tab of that depth reaches under its neighbour.
    int slant(int depth) const
    {
        if (style == tsSingleSlant || style == tsBackSlant)
            return depth / 2;
        return style == tsDoubleSlant ? depth : tabOverlap + (style == tsSquareCorners);
    }
};
