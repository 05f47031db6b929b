#include "controls/tabs/TabLayout.h"

#include "controls/drawing/UiBorders.h"
#include "controls/tabs/TabParts.h"

int TabLayout::areaDepth() const
{
    const TabSettings& s = m_settings;
    if (!s.showCard)
        return s.across(s.size) - 1;
    return (s.enlarges() ? 3 : 0) + m_rowDepth + (m_rowDepth - s.rowOverlap) * (m_rowCount - 1);
}

TRect TabLayout::tabArea() const
{
    const int right = m_settings.size.width() - 1, bottom = m_settings.size.height() - 1, depth = areaDepth();
    const TRect bySide[] = {{0, 0, right - (m_settings.castsShadow() ? 2 : 0), depth},
                            {0, 0, depth, bottom},
                            {0, bottom - depth, right, bottom},
                            {right - depth, 0, right, bottom}};
    return bySide[m_settings.side];
}

QPoint TabLayout::toControl(QPoint point) const
{
    const TRect area = tabArea();
    const bool reverse = m_settings.reverse;
    const int x = point.x() - scrollOffset(), y = point.y();
    const QPoint bySide[] = {{(reverse ? area.Right : area.Left) + x, area.Top + y},
                             {area.Left + y, (reverse ? area.Top : area.Bottom) - x},
                             {(reverse ? area.Right : area.Left) + x, area.Bottom - y},
                             {area.Right - y, (reverse ? area.Bottom : area.Top) + x}};
    return bySide[m_settings.side];
}

TRect TabLayout::rowRect(int tab, bool selected) const
{
    const int indent = m_tabs[tab].row * m_settings.rowIndent;
    const TRect rect = m_tabs[tab].rect.moved(m_settings.reverse ? -indent : indent, 0);
    return selected && m_settings.enlarges() ? TRect{rect.Left - 2, rect.Top - 2, rect.Right + 2, rect.Bottom} : rect;
}

TRect TabLayout::tabRect(int tab, bool selected) const
{
    const TRect rect = rowRect(tab, selected);
    const QPoint a = toControl(rect.topLeft()), b = toControl({rect.Right, rect.Bottom});
    return NormalizeRect({a.x(), a.y(), b.x(), b.y()});
}

TRect TabLayout::tabContent(int tab, bool selected, bool showsFocus) const
{
    const TRect content = tabContentRect(m_settings, tabRect(tab, selected), showsFocus, m_coveredEnd);
    // The row in front covers the edge of a tab in a row behind.
    return m_tabs[tab].row > 0 ? ShrinkSides(content, m_settings.rowOverlap, cardSide(m_settings)) : content;
}

QPolygon TabLayout::tabShape(int tab, bool selected) const
{
    const auto [left, top, right, bottom] = rowRect(tab, selected);
    const int depth = bottom - top, cut = m_settings.cutCornerSize;
    const TUiTabStyle style = m_settings.style;
    const bool soft = m_settings.softCorners;

    QPolygon shape({{left, bottom}});
    if (style == tsSingleSlant || style == tsRoundCorners)
        shape << QPoint(left, top + 2) << QPoint(left + 2, top);
    else if (style == tsCutCorner || style == tsSquareCorners)
        shape << QPoint(left, top);
    else if (soft)
        shape << QPoint(left + depth - 2, top + 2) << QPoint(left + depth + 4, top);
    else
        shape << QPoint(left + depth, top);

    if (style == tsRoundCorners || style == tsBackSlant)
        shape << QPoint(right - 2, top) << QPoint(right, top + 2);
    else if (style == tsCutCorner)
        shape << QPoint(right - cut, top) << QPoint(right, top + cut);
    else if (style == tsSquareCorners)
        shape << QPoint(right, top);
    else if (soft)
        shape << QPoint(right - depth - 4, top) << QPoint(right - depth + 2, top + 2);
    else
        shape << QPoint(right - depth, top);
    shape << QPoint(right, bottom);

    for (QPoint& point : shape)
        point = toControl(point);
    return shape;
}

TRect TabLayout::cardRect(int row) const
{
    const TabSettings& s = m_settings;
    const int right = s.size.width() - 1, bottom = s.size.height() - 1;
    if (m_tabs.isEmpty() && s.showCard)
        return {0, 0, right, bottom};

    // Taken off the side of the tabs, the opposite side, the start of the row and its end. A bare strip pushes the last
    // three out of sight.
    const int behind = row * (m_rowDepth - s.rowOverlap);
    const int near = areaDepth() - behind, far = s.showCard ? behind : -3;
    int start = s.showCard ? row * s.rowIndent : -3, end = s.showCard ? (m_rowCount - row - 1) * s.rowIndent : -3;
    if (s.reverse)
        std::swap(start, end);
    const TRect bySide[] = {{start, near, right - end, bottom - far},
                            {near, end, right - far, bottom - start},
                            {start, far, right - end, bottom - near},
                            {far, start, right - near, bottom - end}};
    const TRect card = bySide[s.side];
    return card.width() < 0 || card.height() < 0 ? TRect() : card;
}

TRect TabLayout::contentRect() const
{
    const TabSettings& s = m_settings;
    if (!s.showCard)
        return {-2, -2, -1, -1};
    TRect rect = cardRect(0);
    if (s.showCardFrame && s.showFullFrame) {
        const int shadow = s.castsShadow() ? 2 : 0;
        return {rect.Left + 1, rect.Top + 1, rect.Right - shadow, rect.Bottom - shadow};
    }
    const bool coversEdge = !s.showCardFrame && !s.showFullFrame;
    rect.Top += s.showCardFrame && s.side == toTop;
    rect.Left -= coversEdge && s.side == toLeft;
    rect.Right += 1 + (coversEdge && s.side == toRight);
    rect.Bottom += 1 + (coversEdge && s.side == toBottom);
    return rect;
}

/// Its length along the row, and its depth.
QSize TabLayout::buttonSize() const
{
    const TabSettings& s = m_settings;
    const int natural = s.textHeight + (s.verticalText ? 2 : 4), inRow = m_rowDepth - 2;
    const int givenDepth = s.textRunsAlong() ? s.givenDepth() : 0;
    return {givenDepth >= 1 ? std::max(natural, inRow) : natural,
            givenDepth < natural ? std::min(natural, inRow) : std::max(natural, inRow)};
}

TRect TabLayout::buttonRect(int length, int fromEnd) const
{
    const TabSettings& s = m_settings;
    const TRect area = tabArea();
    const int depth = buttonSize().height(), inset = s.margin + fromEnd;
    if (s.horizontal()) {
        const int end = area.Right + (s.side == toTop && s.showShadow ? -1 : 1);
        return TRect::fromSize(s.reverse ? area.Left + inset : end - length - inset,
                               s.side == toTop ? area.Bottom - depth - 2 : area.Top + 2, length, depth);
    }
    const bool atTop = (s.side == toLeft) != s.reverse;
    return TRect::fromSize(s.side == toLeft ? area.Right - depth - 2 : area.Left + 2,
                           atTop ? area.Top + inset : area.Bottom + 1 - length - inset, depth, length);
}

TRect TabLayout::closeButtonRect() const
{
    return m_tabs.isEmpty() ? TRect() : buttonRect(buttonSize().width(), 0);
}

TRect TabLayout::menuButtonRect() const
{
    return m_tabs.isEmpty() ? TRect() : buttonRect(buttonSize().width(), buttonRoom(m_settings.closeButton));
}

TRect TabLayout::scrollerRect() const
{
    return buttonRect(2 * buttonSize().width() - 1,
                      buttonRoom(m_settings.closeButton) + buttonRoom(m_settings.menuButton));
}
