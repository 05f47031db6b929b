#pragma once

#include "platform/widgets/graphics/Canvas.h"

struct TDropDownButtonLook {
    bool flat;
    bool hot;
    bool down;
    bool enabled;
    /// The control's own colour, which a flat button has until it is hot.
    TColor color;
    TColor flatButtonColor;
};

/// The button at the end of an edit or a combo box of that size.
TRect DropDownButtonRect(QSize control, bool rightToLeft);
void DrawDropDownButton(TCanvas& canvas, TRect rect, const TDropDownButtonLook& look);
