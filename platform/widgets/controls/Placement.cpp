#include "platform/widgets/controls/Placement.h"

namespace {

void followEdges(int& low, int& high, bool anchoredLow, bool anchoredHigh, int growth)
{
    if (!anchoredLow && !anchoredHigh) {
        low += growth / 2;
        high += growth / 2;
    } else if (anchoredHigh) {
        high += growth;
        low += anchoredLow ? 0 : growth;
    }
}

int limited(int value, int minimum, int maximum)
{
    return std::max({0, minimum, maximum > 0 ? std::min(value, maximum) : value});
}

} // namespace

TRect anchoredBounds(const TAnchorRule& rule, TAnchors anchors, QSize parentSize)
{
    const QSize growth = parentSize - rule.parentSize;
    TRect bounds = rule.bounds;
    followEdges(bounds.Left, bounds.Right, anchors.testFlag(akLeft), anchors.testFlag(akRight), growth.width());
    followEdges(bounds.Top, bounds.Bottom, anchors.testFlag(akTop), anchors.testFlag(akBottom), growth.height());
    return bounds;
}

TRect alignedBounds(const TRect& free, TAlign align, QSize size)
{
    switch (align) {
    case alTop:
        return {free.Left, free.Top, free.Right, free.Top + size.height()};
    case alBottom:
        return {free.Left, free.Bottom - size.height(), free.Right, free.Bottom};
    case alLeft:
        return {free.Left, free.Top, free.Left + size.width(), free.Bottom};
    case alRight:
        return {free.Right - size.width(), free.Top, free.Right, free.Bottom};
    default:
        return free;
    }
}

TRect remainderBeside(TRect free, TAlign align, const TRect& bounds)
{
    if (align == alTop)
        free.Top += bounds.height();
    else if (align == alBottom)
        free.Bottom -= bounds.height();
    else if (align == alLeft)
        free.Left += bounds.width();
    else if (align == alRight)
        free.Right -= bounds.width();
    return free;
}

int distanceFromEdge(TAlign align, const TRect& bounds)
{
    switch (align) {
    case alTop:
        return bounds.Top;
    case alBottom:
        return -bounds.Bottom;
    case alLeft:
        return bounds.Left;
    case alRight:
        return -bounds.Right;
    default:
        return 0;
    }
}

QSize constrained(QSize size, const TSizeConstraints& limits)
{
    return {limited(size.width(), limits.MinWidth, limits.MaxWidth),
            limited(size.height(), limits.MinHeight, limits.MaxHeight)};
}
