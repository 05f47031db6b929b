#pragma once

#include "platform/widgets/controls/ControlTypes.h"
#include "platform/widgets/graphics/Rect.h"

/// Where a control stood when it was last placed by hand, and how large its parent's client area was then.
struct TAnchorRule {
    TRect bounds;
    QSize parentSize;
};

/// The bounds that keep the rule's distances to the anchored edges in a parent of another size.
TRect anchoredBounds(const TAnchorRule& rule, TAnchors anchors, QSize parentSize);

/// The place at one edge of `free` for a control of the given size.
TRect alignedBounds(const TRect& free, TAlign align, QSize size);

/// What is left of `free` beside a control that took `bounds` at one of its edges.
TRect remainderBeside(TRect free, TAlign align, const TRect& bounds);

/// Of two controls aligned to the same edge, the one with the smaller distance goes outside.
int distanceFromEdge(TAlign align, const TRect& bounds);

QSize constrained(QSize size, const TSizeConstraints& limits);
