#include "controls/tabs/TabParts.h"

#include "controls/drawing/UiBorders.h"

namespace {

/// The side of a tab that comes last, or first, along an unreversed row.
TSide endSide(const TabSettings& settings, bool last)
{
    if (settings.horizontal())
        return last ? sdRight : sdLeft;
    return last == (settings.side == toLeft) ? sdTop : sdBottom;
}

TRect inflatedAlong(const TabSettings& settings, const TRect& rect, int along, int across)
{
    return settings.horizontal() ? rect.inflated(along, across) : rect.inflated(across, along);
}

} // namespace

TRect tabContentRect(const TabSettings& s, TRect tab, bool showsFocus, int coveredEnd)
{
    const int slant = s.slant(s.across(tab.size())), cut = s.cutCornerSize;
    const bool back = s.style == tsBackSlant;
    const QPoint onward = s.horizontal() ? QPoint(1, 0) : QPoint(0, 1);
    QPoint shift(s.side == toRight, s.side == toBottom ? (back ? -1 : 1) : 0);
    int outerInset = 2;

    if (s.enlarges()) {
        tab = s.verticalText ? tab.inflated(-2, -4) : tab.inflated(-4, -2);
        shift = {};
        outerInset = 0;
    } else if (s.style == tsCutCorner) {
        tab = inflatedAlong(s, tab, s.textRunsAlong() ? -cut - 3 : -4, -1);
        outerInset = (s.horizontal() ? 3 : 5) + (s.textRunsAlong() ? 0 : cut);
    } else if (s.style == tsDoubleSlant) {
        tab = inflatedAlong(s, tab, 1 - slant, -1);
        tab.Bottom += s.horizontal() ? 0 : 2;
        shift += onward;
    } else {
        tab = ShrinkSides(tab.inflated(-1), 2 * slant + 2, endSide(s, !back));
        tab = ShrinkSides(tab, coveredEnd, endSide(s, back));
        // Three pixels on from where the row starts, which on the left is at the bottom.
        shift += onward * (s.side == toLeft ? -3 : 3) * (back ? -1 : 1);
    }
    return ShrinkSides(tab, outerInset, outerSide(s)).moved(shift.x(), shift.y()).inflated(showsFocus ? -1 : 0);
}

TSide outerSide(const TabSettings& settings)
{
    constexpr TSide bySide[] = {sdTop, sdLeft, sdBottom, sdRight};
    return bySide[settings.side];
}

TSide cardSide(const TabSettings& settings)
{
    constexpr TSide bySide[] = {sdBottom, sdRight, sdTop, sdLeft};
    return bySide[settings.side];
}

TSide activeCloseSide(const TabSettings& settings)
{
    return endSide(settings, !settings.reverse);
}

TRect activeCloseRect(const TabSettings& settings, const TRect& content)
{
    const bool big = settings.horizontal() ? content.height() > 12 : content.width() > 14;
    const QSize size = big ? QSize(15, 13) : QSize(10, 9);
    const TSide side = activeCloseSide(settings);
    if (settings.horizontal()) {
        return TRect::fromSize(side == sdRight ? content.Right - size.width() : content.Left,
                               content.center().y() - (big ? 6 : 4), size.width(), size.height());
    }
    return TRect::fromSize(content.center().x() - (big ? 7 : 5),
                           side == sdTop ? content.Top : content.Bottom - size.height(), size.width(), size.height());
}

TRect tabBarRect(const TabSettings& settings, const TRect& tab)
{
    const auto [left, top, right, bottom] = tab.inflated(1);
    const TRect bySide[] = {{left, top, right, top + 6},
                            {left, top, left + 6, bottom},
                            {left, bottom - 4, right, bottom},
                            {right - 4, top, right, bottom}};
    return bySide[settings.side];
}

TRect tabFocusRect(const TabSettings& settings, const TRect& text)
{
    TRect rect = inflatedAlong(settings, text, 1, 0);
    rect.Bottom += settings.horizontal();
    return ShrinkSides(rect, settings.enlarges() ? 2 - settings.horizontal() : 0, outerSide(settings));
}

TRect dropIndicatorRect(const TabSettings& s, const TRect& tab, int rowDepth, bool before)
{
    const TSide end = endSide(s, !before);
    const bool atHighEnd = end == sdRight || end == sdBottom;
    const bool slanted = s.style == tsDoubleSlant || s.style == (before ? tsBackSlant : tsSingleSlant);
    const bool upright = s.enlarges() || s.style == tsCutCorner;
    const int inward = slanted ? rowDepth / 2 + (s.side == toRight && before) : 0;

    const int low = s.horizontal() ? tab.Left : tab.Top;
    const int along = atHighEnd ? low + s.along(tab.size()) - 7 - inward + upright : low - 8 + inward;
    const int acrossBySide[] = {tab.Top - 2, tab.Left - 2, tab.Bottom - 6, tab.Right - 5};
    return s.horizontal() ? TRect::fromSize(along, acrossBySide[s.side], 15, 8)
                          : TRect::fromSize(acrossBySide[s.side], along, 8, 15);
}
