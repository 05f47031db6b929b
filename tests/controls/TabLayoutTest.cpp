#include "controls/tabs/TabLayout.h"
#include "controls/tabs/TabParts.h"
#include "controls/tabs/TabTypes.h"
#include "controls/tabs/UiTabRegionCache.h"
#include "tests/support/Printers.h"
#include <QRegion>

static void PrintTo(const TRect& rect, std::ostream* out)
{
    *out << '(' << rect.Left << ", " << rect.Top << ", " << rect.Right << ", " << rect.Bottom << ')';
}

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

TEST(TabLayout, ScrollsTheFirstTabShownToTheMarginAlsoWhereTheSelectedOneGrows)
{
    // Ten tabs do not fit in 300; the row is scrolled on by one. Where the selected tab grows by 2 on each side, every
    // tab stands 2 further in, so that the selected one still starts at the margin.
    const std::tuple<TUiTabStyle, bool, int, int> cases[] = {
        {tsSingleSlant, false, 0, 0},  {tsRoundCorners, false, 0, 2},  {tsSquareCorners, false, 3, 5},
        {tsSingleSlant, true, 3, 296}, {tsRoundCorners, true, 0, 297}, {tsSquareCorners, true, 3, 294},
    };
    for (const auto& [style, reverse, margin, start] : cases) {
        TabLayout layout({.size = {300, 200}, .style = style, .reverse = reverse, .margin = margin},
                         QList<std::optional<QSize>>(10, QSize(60, 13)));
        ASSERT_TRUE(layout.scrollMode());
        layout.scroll(true);
        ASSERT_EQ(layout.firstIndex(), 1);
        const TRect tab = layout.tabRect(1, false), selected = layout.tabRect(1, true);
        EXPECT_EQ(reverse ? tab.Right : tab.Left, start) << style << reverse << margin;
        EXPECT_EQ(reverse ? selected.Right : selected.Left, reverse ? 299 - margin : margin) << style << reverse;
    }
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
            // What is shown stands in the middle of its room, and may reach a little past the room's ends. A corner
            // of it may touch a slant, as the glyphs stand a pixel or two inside.
            const TRect room = layout.tabContent(1 - selected, false, true);
            const QSize spare = room.size() - content;
            const QRect shown = QRect(QPoint(room.Left + spare.width() / 2, room.Top + spare.height() / 2), content);
            EXPECT_FALSE(QRegion(layout.tabShape(selected, true)).intersects(shown - QMargins(2, 2, 2, 2)))
                << "arrangement " << arrangement << ", selected " << selected;
            EXPECT_TRUE(
                (QRegion(shown - QMargins(1, 1, 1, 1)) - QRegion(layout.tabShape(1 - selected, false))).isEmpty())
                << "arrangement " << arrangement << ", selected " << selected;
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

TEST(TabLayout, GivesEachRowItsCard)
{
    // Six tabs of 84 by 19 make two rows in 300 by 300; the tab area is 33 deep, each row behind 14 further out.
    const std::tuple<TUiTabOrientation, bool, bool, TRect, TRect> cases[] = {
        {toTop, false, true, {0, 33, 294, 299}, {5, 19, 299, 285}},
        {toTop, true, true, {5, 33, 299, 299}, {0, 19, 294, 285}},
        {toBottom, false, true, {0, 0, 294, 266}, {5, 14, 299, 280}},
        {toBottom, true, true, {5, 0, 299, 266}, {0, 14, 294, 280}},
        {toLeft, false, true, {33, 5, 299, 299}, {19, 0, 285, 294}},
        {toLeft, true, true, {33, 0, 299, 294}, {19, 5, 285, 299}},
        {toRight, false, true, {0, 0, 266, 294}, {14, 5, 280, 299}},
        {toRight, true, true, {0, 5, 266, 299}, {14, 0, 280, 294}},
        // A bare strip of tabs fills the control, and only the card's edge along the tabs lies inside it.
        {toTop, false, false, {-3, 299, 302, 302}, {-3, 285, 302, 302}},
        {toLeft, false, false, {299, -3, 302, 302}, {285, -3, 302, 302}},
    };
    for (const auto& [side, reverse, card, front, behind] : cases) {
        const bool vertical = side == toLeft || side == toRight;
        const QSize content = vertical ? QSize(13, 60) : QSize(60, 13);
        const TabLayout layout({.size = {300, 300},
                                .side = side,
                                .reverse = reverse,
                                .verticalText = vertical,
                                .multiLine = true,
                                .showCard = card},
                               QList<std::optional<QSize>>(6, content));
        ASSERT_EQ(layout.rowCount(), 2) << side;
        ASSERT_EQ(layout.fixedDimension(), 19) << side;
        EXPECT_EQ(layout.cardRect(0), front) << side << reverse << card;
        EXPECT_EQ(layout.cardRect(1), behind) << side << reverse << card;
    }
    // Where the selected tab grows, the tab area leaves it 3 pixels more.
    const TabLayout rounded({.size = {300, 300}, .style = tsRoundCorners, .multiLine = true},
                            QList<std::optional<QSize>>(6, QSize(60, 13)));
    ASSERT_EQ(rounded.rowCount(), 2);
    EXPECT_EQ(rounded.cardRect(0), (TRect{0, 36, 294, 299}));
    EXPECT_EQ(rounded.cardRect(1), (TRect{5, 22, 299, 285}));
}

TEST(TabLayout, GivesTheChildrenTheCardWithinItsFrame)
{
    // One row 25 deep in 300 by 300.
    struct Case {
        TUiTabOrientation side;
        bool cardFrame, fullFrame, shadow;
        TRect content;
        bool reverse = false;
    };
    const Case cases[] = {
        {toTop, true, true, true, {1, 26, 297, 297}},
        {toTop, true, true, false, {1, 26, 299, 299}},
        {toTop, true, false, false, {0, 26, 300, 300}},
        {toLeft, true, false, false, {25, 0, 300, 300}},
        {toLeft, false, false, false, {24, 0, 300, 300}},
        {toBottom, false, false, false, {0, 0, 300, 276}},
        {toRight, false, false, false, {0, 0, 276, 300}},
        {toRight, false, true, false, {0, 0, 275, 300}},
        // Only top tabs in their standard order cast the shadow.
        {toTop, true, true, true, {1, 26, 299, 299}, true},
        {toBottom, true, true, true, {1, 1, 299, 274}},
        {toLeft, true, true, true, {26, 1, 299, 299}},
    };
    for (const Case& c : cases) {
        const TabLayout layout({.size = {300, 300},
                                .side = c.side,
                                .reverse = c.reverse,
                                .showCardFrame = c.cardFrame,
                                .showFullFrame = c.fullFrame,
                                .showShadow = c.shadow},
                               {QSize(19, 19), QSize(19, 19)});
        ASSERT_EQ(layout.fixedDimension(), 25);
        EXPECT_EQ(layout.contentRect(), c.content) << c.side << c.cardFrame << c.fullFrame << c.shadow << c.reverse;
    }
    EXPECT_EQ(TabLayout({.size = {300, 300}, .showCard = false}, {QSize(19, 19)}).contentRect(),
              (TRect{-2, -2, -1, -1}));
}

TEST(TabLayout, PlacesTheButtonsAndTheScrollerAtTheEndOfTheRow)
{
    // Ten tabs do not fit, so the scroller shows. The buttons are 17 by 17 beside text along the row, 15 by 15 beside
    // turned text, and the scroller is two of them long less one.
    const std::tuple<TUiTabOrientation, bool, QPoint, QPoint, QPoint> cases[] = {
        {toTop, false, {279, 0}, {260, 0}, {225, 0}},
        {toTop, true, {0, 0}, {19, 0}, {38, 0}},
        {toBottom, false, {283, 182}, {264, 182}, {229, 182}},
        {toBottom, true, {0, 182}, {19, 182}, {38, 182}},
        {toLeft, false, {2, 0}, {2, 17}, {2, 34}},
        {toLeft, true, {2, 185}, {2, 168}, {2, 137}},
        {toRight, false, {282, 185}, {282, 168}, {282, 137}},
        {toRight, true, {282, 0}, {282, 17}, {282, 34}},
    };
    for (const auto& [side, reverse, close, menu, scroller] : cases) {
        const bool vertical = side == toLeft || side == toRight;
        const TabLayout layout({.size = {300, 200},
                                .side = side,
                                .reverse = reverse,
                                .verticalText = vertical,
                                .closeButton = true,
                                .menuButton = true},
                               QList<std::optional<QSize>>(10, vertical ? QSize(13, 60) : QSize(60, 13)));
        ASSERT_TRUE(layout.scrollMode()) << side;
        const int button = vertical ? 15 : 17;
        const QSize scrollerSize = vertical ? QSize(button, 2 * button - 1) : QSize(2 * button - 1, button);
        EXPECT_EQ(layout.closeButtonRect(), TRect::fromSize(close.x(), close.y(), button, button)) << side << reverse;
        EXPECT_EQ(layout.menuButtonRect(), TRect::fromSize(menu.x(), menu.y(), button, button)) << side << reverse;
        EXPECT_EQ(layout.scrollerRect(),
                  TRect::fromSize(scroller.x(), scroller.y(), scrollerSize.width(), scrollerSize.height()))
            << side << reverse;
    }
    // Without the shadow, top tabs' buttons stand as far on as bottom tabs' do.
    const TabLayout plain({.size = {300, 200}, .showShadow = false, .closeButton = true, .menuButton = true},
                          QList<std::optional<QSize>>(10, QSize(60, 13)));
    EXPECT_EQ(plain.closeButtonRect().Left, 283);
    EXPECT_EQ(plain.scrollerRect().Left, 229);
}

TEST(TabLayout, LeavesRoomInsideEachShapeOfTab)
{
    // A tab 100 long and 19 deep; its slant is 9, or 19 for two slants; corners are cut by 6.
    const TRect level{10, 20, 110, 39}, upright{20, 10, 39, 110};
    struct Case {
        TUiTabStyle style;
        TUiTabOrientation side;
        bool verticalText;
        TRect content;
    };
    const Case cases[] = {
        {tsSingleSlant, toTop, false, {14, 23, 92, 38}},
        {tsSingleSlant, toBottom, false, {14, 22, 92, 37}},
        {tsSingleSlant, toRight, true, {22, 14, 37, 92}},
        {tsDoubleSlant, toLeft, true, {23, 29, 38, 95}},
        {tsDoubleSlant, toRight, true, {22, 29, 37, 95}},
        {tsCutCorner, toTop, false, {19, 24, 101, 38}},
        {tsCutCorner, toBottom, false, {19, 22, 101, 36}},
        {tsCutCorner, toTop, true, {14, 30, 106, 38}},
        {tsCutCorner, toLeft, true, {26, 19, 38, 101}},
        {tsCutCorner, toRight, true, {22, 19, 34, 101}},
        {tsCutCorner, toLeft, false, {32, 14, 38, 106}},
        {tsBackSlant, toTop, false, {28, 23, 106, 38}},
        {tsBackSlant, toBottom, false, {28, 20, 106, 35}},
        {tsBackSlant, toRight, true, {22, 28, 37, 106}},
        {tsDoubleSlant, toTop, false, {29, 23, 93, 38}},
        {tsDoubleSlant, toBottom, false, {29, 22, 93, 37}},
        {tsRoundCorners, toTop, false, {14, 22, 106, 37}},
        {tsSquareCorners, toBottom, false, {14, 22, 106, 37}},
        {tsRoundCorners, toLeft, true, {22, 14, 37, 106}},
        {tsSquareCorners, toRight, false, {24, 12, 35, 108}},
        // Left tabs' rows run upwards, and their room stands as far from the tab's start as on the other sides: three
        // pixels, clear of the slant of the tab before, which lies over that start.
        {tsSingleSlant, toLeft, true, {23, 28, 38, 106}},
        {tsBackSlant, toLeft, true, {23, 14, 38, 92}},
    };
    for (const Case& c : cases) {
        const TabSettings settings{.size = {}, .style = c.style, .side = c.side, .verticalText = c.verticalText};
        const TRect tab = settings.horizontal() ? level : upright;
        EXPECT_EQ(tabContentRect(settings, tab, false, 0), c.content) << c.style << " " << c.side << c.verticalText;
        EXPECT_EQ(tabContentRect(settings, tab, true, 0), c.content.inflated(-1)) << c.style << " " << c.side;
    }
}

TEST(TabLayout, MarksTheEndOfTheTargetTabThatADroppedTabWouldTake)
{
    // A tab 60 long in a row 19 deep; a slant reaches 9 in at the card. The mark is 15 long and 8 deep.
    const TRect level{100, 50, 160, 69}, upright{50, 100, 69, 160};
    struct Case {
        TUiTabOrientation side;
        TUiTabStyle style;
        bool before;
        QPoint mark;
    };
    const Case cases[] = {
        {toTop, tsSingleSlant, true, {92, 48}},
        {toTop, tsSingleSlant, false, {144, 48}},
        {toBottom, tsSingleSlant, true, {92, 63}},
        {toBottom, tsSingleSlant, false, {144, 63}},
        {toLeft, tsSingleSlant, true, {48, 153}},
        {toLeft, tsSingleSlant, false, {48, 101}},
        {toRight, tsSingleSlant, true, {64, 92}},
        {toRight, tsSingleSlant, false, {64, 144}},
        // Where a slant stands at that end the mark moves in by half the depth; beside an upright end, one further on.
        {toTop, tsDoubleSlant, true, {101, 48}},
        {toTop, tsDoubleSlant, false, {144, 48}},
        {toTop, tsBackSlant, false, {153, 48}},
        {toTop, tsRoundCorners, false, {154, 48}},
        {toLeft, tsBackSlant, true, {48, 144}},
        {toLeft, tsCutCorner, true, {48, 154}},
        {toLeft, tsDoubleSlant, false, {48, 101}},
        {toRight, tsDoubleSlant, true, {64, 102}},
        {toRight, tsSquareCorners, false, {64, 154}},
    };
    for (const Case& c : cases) {
        const TabSettings settings{.size = {}, .style = c.style, .side = c.side};
        const QSize size = settings.horizontal() ? QSize(15, 8) : QSize(8, 15);
        EXPECT_EQ(dropIndicatorRect(settings, settings.horizontal() ? level : upright, 19, c.before),
                  TRect::fromSize(c.mark.x(), c.mark.y(), size.width(), size.height()))
            << c.side << " " << c.style << " before " << c.before;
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
