#include "controls/tabs/TabLayout.h"
#include "controls/tabs/TabTypes.h"
#include "controls/tabs/UiTabRegionCache.h"
#include "tests/support/Printers.h"
#include <QRegion>

TEST(TabLayout, PlacesSlantedTabsOnEverySide)
{
    // A content of 30 x 13 makes a tab 54 long and 19 deep, of which the next one covers 8.
    const QSize level(30, 13), upright(13, 30);
    const std::tuple<TUiTabOrientation, bool, QSize, TRect> secondTab[] = {
        {toTop, false, level, {46, 0, 100, 19}},
        {toTop, true, level, {199, 0, 253, 19}},
        {toBottom, false, level, {46, 180, 100, 199}},
        {toLeft, false, upright, {0, 99, 19, 153}},
        {toRight, false, upright, {280, 46, 299, 100}}};
    for (const auto& [side, reverse, content, expected] : secondTab) {
        const bool turned = content == upright;
        const TabLayout layout({.size = {300, 200}, .side = side, .reverse = reverse, .verticalText = turned},
                               {content, content});
        EXPECT_EQ(layout.tabRect(1, false), expected) << side << reverse;
    }
}

TEST(TabLayout, ScrollsOneRowAndRotatesSeveral)
{
    const QList<std::optional<QSize>> contents(5, QSize(30, 13));
    TabLayout row({.size = {200, 100}}, contents);
    EXPECT_TRUE(row.scrollMode());
    EXPECT_FALSE(row.isFullyVisible(3));
    row.reveal(4);
    EXPECT_EQ(row.firstIndex(), 2);

    TabLayout rows({.size = {200, 100}, .multiLine = true}, contents);
    ASSERT_EQ(rows.rowCount(), 2);
    rows.reveal(4);
    EXPECT_EQ(rows.rowOf(0), 1);
    EXPECT_EQ(rows.tabRect(0, false), (TRect{5, 0, 59, 19}));
    EXPECT_EQ(rows.contentRect(), (TRect{1, 34, 192, 97}));
}

TEST(TabLayout, KeepsTheTextClearOfTheNeighbours)
{
    // The tab before lies on the next one, and the selected one on both of its neighbours. The content is a line of
    // text, a picture above two lines, or a line in a tab made deeper.
    for (int arrangement = 0; arrangement < 6 * 4 * 2 * 2 * 3; ++arrangement) {
        const auto style = TUiTabStyle(arrangement % 6);
        const auto side = TUiTabOrientation(arrangement / 6 % 4);
        const bool verticalText = arrangement / 24 % 2, reverse = arrangement / 48 % 2;
        const int kind = arrangement / 96, depth = kind == 2 ? 60 : 0;
        const QSize text = kind == 1 ? QSize(50, 40) : QSize(50, 13);
        const QSize content = verticalText ? text.transposed() : text;
        const bool horizontal = side == toTop || side == toBottom;
        const TabLayout layout({.size = {400, 400},
                                .style = style,
                                .side = side,
                                .reverse = reverse,
                                .verticalText = verticalText,
                                .tabWidth = horizontal ? 0 : depth,
                                .tabHeight = horizontal ? depth : 0},
                               {content, content});
        for (const int selected : {0, 1}) {
            const TRect room = layout.tabContent(1 - selected, false, true);
            // What is shown stands in the middle across the row; a corner of it may touch the slant, as the glyphs
            // stand a pixel or two inside.
            const int spare = std::max(0, layout.settings().across(room.size()) - layout.settings().across(content));
            const QMargins middle = horizontal ? QMargins(2, spare / 2 + 2, 2, spare - spare / 2 + 2)
                                               : QMargins(spare / 2 + 2, 2, spare - spare / 2 + 2, 2);
            EXPECT_FALSE(QRegion(layout.tabShape(selected, true)).intersects(room.toQRect() - middle))
                << "arrangement " << arrangement << ", selected " << selected;
            EXPECT_GE(layout.settings().along(room.size()), layout.settings().along(content))
                << "arrangement " << arrangement;
        }
    }
}

TEST(TabLayout, KeepsTheTextOfRowsBehindClearOfTheFrontRow)
{
    for (int arrangement = 0; arrangement < 6 * 4; ++arrangement) {
        const auto style = TUiTabStyle(arrangement % 6);
        const auto side = TUiTabOrientation(arrangement / 6);
        const bool verticalText = side == toLeft || side == toRight;
        const QSize text = verticalText ? QSize(13, 40) : QSize(40, 13);
        const TabLayout layout(
            {.size = {200, 200}, .style = style, .side = side, .verticalText = verticalText, .multiLine = true},
            QList<std::optional<QSize>>(6, text));
        ASSERT_GT(layout.rowCount(), 1) << "arrangement " << arrangement;
        QRegion front(layout.cardRect(0).toQRect());
        for (int tab = 0; tab < layout.count(); ++tab)
            front += layout.rowOf(tab) == 0 ? QRegion(layout.tabShape(tab, tab == 0)) : QRegion();
        for (int tab = 0; tab < layout.count(); ++tab) {
            const QRect room = layout.tabContent(tab, false, true).inflated(-1).toQRect();
            EXPECT_TRUE(layout.rowOf(tab) == 0 || !front.intersects(room))
                << "arrangement " << arrangement << " tab " << tab;
        }
    }
}

TEST(TabRegionCache, KeepsAsManyRegionsAsItsCapacity)
{
    TUiTabRegionCache cache;
    const TRect first{0, 0, 10, 10}, second{10, 0, 20, 10};
    cache.Add(first, QRegion(first.toQRect()));
    cache.Add(second, QRegion(second.toQRect()));
    EXPECT_FALSE(cache.Find(first));
    ASSERT_TRUE(cache.Find(second));
    EXPECT_EQ(cache.Find(second)->boundingRect(), second.toQRect());

    cache.SetCapacity(-1);
    cache.Add(first, QRegion(first.toQRect()));
    EXPECT_TRUE(cache.Find(first) && cache.Find(second));
    for (const int refused : {0, -2})
        EXPECT_THROW(cache.SetCapacity(refused), EUiTabControlError) << refused;
    EXPECT_EQ(cache.Capacity(), -1);
    cache.SetCapacity(1);
    EXPECT_FALSE(cache.Find(second));
}
