#include "controls/tabs/TabLayout.h"

#include <QMap>

TabLayout::TabLayout(const TabSettings& settings, const QList<std::optional<QSize>>& contents)
    : m_settings(settings)
{
    const TabSettings& s = m_settings;
    int deepestContent = 0;
    for (const auto& content : contents)
        deepestContent = std::max(deepestContent, s.across(content.value_or(QSize(0, 0))));
    // Text that stands across the row reaches over the whole depth, also one that is given.
    const int given = s.textRunsAlong() ? 0 : s.givenDepth();
    m_coveredEnd = s.coveredEnd(std::max(deepestContent + 6, given));
    m_rowDepth = s.givenDepth();
    for (const auto& content : contents)
        m_rowDepth = content ? std::max(m_rowDepth, s.across(tabSize(*content))) : m_rowDepth;
    for (const auto& content : contents) {
        const QSize deepened(s.along(content.value_or(QSize())), deepestContent);
        m_tabs.append(
            {{}, s.along(tabSize(s.horizontal() ? deepened : deepened.transposed())), 0, content.has_value()});
    }

    if (s.multiLine) {
        // Each further row indents the others, which may call for yet another; at worst every tab has its own.
        const auto room = [&] { return rowRoom() - (m_rowCount - 1) * s.rowIndent; };
        while (place(room()) > m_rowCount)
            ++m_rowCount;
        m_rowCount = place(room());
        place(room());
        if (s.alignTabs && s.along({s.tabWidth, s.tabHeight}) == 0)
            stretchRows(room());
    } else {
        place(rowRoom() - 2 * buttonSize().width() - 2);
    }

    m_firstIndex = firstVisible();
    m_scrollMode =
        !s.multiLine && m_firstIndex >= 0 && m_tabs[s.reverse ? m_firstIndex : lastVisible()].rect.Right > rowRoom();
}

QSize TabLayout::tabSize(QSize content) const
{
    const TabSettings& s = m_settings;
    const int length = s.along(content) + 2, depth = s.across(content) + 2, cut = s.cutCornerSize;
    QSize size(length + 4, depth + 4);
    // A given depth deepens the slants, which then take all that they need of the length.
    const int slants = 2 * s.slant(std::max(depth + 4, s.givenDepth()));
    if (s.style == tsSingleSlant || s.style == tsBackSlant)
        size.rwidth() += std::max(2 * s.slant(depth + 4) + s.tabHeight / 2, slants) + m_coveredEnd;
    else if (s.style == tsDoubleSlant)
        size.rwidth() += std::max(2 * s.slant(depth) + s.tabHeight, slants - 8);
    else if (s.style == tsCutCorner)
        size = s.textRunsAlong() ? QSize(2 * cut + length + 6, depth + 5) : QSize(length + 8, depth + cut + 5);

    if (!s.horizontal())
        size.transpose();
    return {s.tabWidth > 0 ? s.tabWidth : size.width(), s.tabHeight > 0 ? s.tabHeight : size.height()};
}

/// Returns the number of rows that the tabs took.
int TabLayout::place(int room)
{
    const TabSettings& s = m_settings;
    int x = s.margin, row = 0;
    bool rowIsFull = false;
    for (Tab& tab : m_tabs) {
        if (!tab.visible)
            continue;
        const int length = std::max(1, std::min(tab.length, room - (s.enlarges() ? 4 : 0)));
        if (rowIsFull || (s.multiLine && x != s.margin && x + length >= room)) {
            x = s.margin;
            ++row;
        }
        rowIsFull = s.multiLine && x + length >= room;
        const int y = areaDepth() - m_rowDepth - row * (m_rowDepth - s.rowOverlap);
        tab.rect = TRect::fromSize(x, y, length, m_rowDepth);
        tab.row = row;
        x += length - s.slant(m_rowDepth) + 1;
    }
    if (const int end = s.multiLine ? s.size.width() : std::abs(x); s.reverse) {
        for (Tab& tab : m_tabs)
            tab.rect = {end - tab.rect.Right, tab.rect.Top, end - tab.rect.Left, tab.rect.Bottom};
    }
    return row + 1;
}

void TabLayout::stretchRows(int room)
{
    QMap<int, QList<TRect*>> rows;
    for (Tab& tab : m_tabs) {
        if (tab.visible)
            rows[tab.row].append(&tab.rect);
    }
    for (const QList<TRect*>& row : rows) {
        const int used = std::max(row.last()->Right - row.first()->Left, row.first()->Right - row.last()->Left);
        const int spare = std::max(0, room - used - (m_settings.enlarges() ? 4 : 0));
        const int tabs = int(row.size());
        for (int i = 0, gained = 0; i < tabs; ++i) {
            const int before = std::exchange(gained, gained + spare / tabs + (i < spare % tabs));
            row[i]->Left += m_settings.reverse ? -gained : before;
            row[i]->Right += m_settings.reverse ? -before : gained;
        }
    }
}

void TabLayout::rotateRows(int tab)
{
    const int front = m_tabs[tab].row;
    for (Tab& each : m_tabs) {
        const int row = (each.row + m_rowCount - front) % m_rowCount;
        each.rect = each.rect.moved(0, (each.row - row) * (m_rowDepth - m_settings.rowOverlap));
        each.row = row;
    }
}

int TabLayout::firstVisible() const
{
    const auto tab = std::ranges::find(m_tabs, true, &Tab::visible);
    return tab == m_tabs.end() ? -1 : int(tab - m_tabs.begin());
}

int TabLayout::lastVisible() const
{
    int tab = count() - 1;
    while (tab >= 0 && !m_tabs[tab].visible)
        --tab;
    return tab;
}

/// The length of the row, less its margins and, where it is the only one, its buttons.
int TabLayout::rowRoom() const
{
    const TabSettings& s = m_settings;
    const int buttons = s.multiLine ? 0 : buttonRoom(s.closeButton) + buttonRoom(s.menuButton);
    return s.along(tabArea().size()) - 2 * s.margin - buttons;
}

int TabLayout::scrollOffset() const
{
    if (m_firstIndex < 0)
        return 0;
    const int lead = m_settings.margin + (m_settings.enlarges() ? 2 : 0);
    return m_settings.reverse ? m_tabs[m_firstIndex].rect.Right + lead : m_tabs[m_firstIndex].rect.Left - lead;
}

bool TabLayout::isFullyVisible(int tab) const
{
    if (tab < 0 || tab >= count() || !m_tabs[tab].visible)
        return false;
    const TRect rect = m_tabs[tab].rect.moved(-scrollOffset(), 0);
    const int room = rowRoom() - 2 * buttonSize().width();
    return !m_scrollMode
           || (m_settings.reverse ? rect.Right <= 0 && -rect.Left <= room : rect.Left >= 0 && rect.Right <= room);
}

void TabLayout::startAt(int tab)
{
    for (const int step : {1, -1}) {
        for (m_firstIndex = std::clamp(tab, 0, std::max(0, count() - 1));
             m_scrollMode && m_firstIndex >= 0 && m_firstIndex < count(); m_firstIndex += step) {
            if (isFullyVisible(m_firstIndex))
                return;
        }
    }
    m_firstIndex = firstVisible();
}

void TabLayout::scroll(bool forward)
{
    if (isFullyVisible(forward ? lastVisible() : firstVisible()))
        return;
    const int before = m_firstIndex, step = forward ? 1 : -1;
    for (m_firstIndex += step; m_firstIndex >= 0 && m_firstIndex < count(); m_firstIndex += step) {
        if (isFullyVisible(m_firstIndex))
            return;
    }
    m_firstIndex = before;
}

void TabLayout::reveal(int tab)
{
    if (tab < 0 || tab >= count())
        return;
    if (!m_scrollMode)
        return rotateRows(tab);
    m_firstIndex = std::min(m_firstIndex, tab);
    while (m_firstIndex < tab && !isFullyVisible(tab))
        ++m_firstIndex;
}
