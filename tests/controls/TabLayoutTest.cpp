#include "controls/tabs/TabLayout.h"
#include "tests/support/Printers.h"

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
        const TabLayout layout({.size = {300, 200}, .side = side, .reverse = reverse}, {content, content});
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
