#include "controls/edits/UiEdit.h"
#include "controls/tabs/UiPageControl.h"
#include "controls/tabs/UiTabButtons.h"
#include "controls/tabs/UiTabDropIndicator.h"
#include "platform/widgets/menus/Menu.h"
#include "tests/controls/ControlTest.h"

#include <QKeySequence>
#include <QTimer>

#include <optional>

/// Counts how often the control is painted.
class TabPaints : public QObject {
public:
    explicit TabPaints(QWidget& control) { control.installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::Paint;
        return false;
    }

    int count = 0;
};

class Pages : public ControlTest {
protected:
    /// Pages named and captioned "a", "b" and so on.
    TUiPageControl& showPages(int count, const QString& properties = {},
                              const QString& placement = R"(Align="alClient")")
    {
        QString layout = R"(<TUiPageControl name="it" )" + placement + " " + properties + ">";
        for (int page = 0; page < count; ++page)
            layout += QString(R"(<TUiTabSheet name="%1" Caption="Page %1"/>)").arg(QChar('a' + page));
        pages = &show<TUiPageControl>((layout + "</TUiPageControl>").toUtf8());
        pages->SetActivePageIndex(0);
        return *pages;
    }

    QPoint middleOf(int tab) const { return NormalizeRect(pages->GetTabRect(tab)).toQRect().center(); }

    /// Presses the tab and moves on it far enough for a drag to begin.
    void startDragging(int tab) const
    {
        QTest::mousePress(pages, Qt::LeftButton, {}, middleOf(tab));
        for (const int distance : {1, 5, 8})
            QTest::mouseMove(pages, middleOf(tab) + QPoint(distance, distance));
    }

    void expectShown(const QString& name) const
    {
        EXPECT_EQ(pages->ActivePage()->objectName(), name);
        EXPECT_EQ(pages->PageForTab(pages->TabIndex()), pages->ActivePage());
        for (const TUiTabSheet* page : pages->Pages())
            EXPECT_EQ(page->isVisible(), page->objectName() == name) << qPrintable(page->objectName());
    }

    TUiPageControl* pages = nullptr;
};

TEST_F(Pages, TheMiddleOfATabHitsItInEveryArrangement)
{
    showPages(9);
    for (int arrangement = 0; arrangement < 6 * 4 * 2 * 2; ++arrangement) {
        pages->SetTabStyle(TUiTabStyle(arrangement % 6));
        pages->SetTabOrientation(TUiTabOrientation(arrangement / 6 % 4));
        pages->SetTabSequence(TUiTabSequence(arrangement / 24 % 2));
        pages->SetMultiLine(arrangement >= 48);
        // One row shows only the first few.
        for (int tab = 0; tab < (pages->MultiLine() ? 9 : 3); ++tab)
            ASSERT_EQ(pages->TabAtPos(middleOf(tab)), tab) << "arrangement " << arrangement;
    }
}

TEST_F(Pages, ATabShowsItsPagesHintWhicheverPropertyComesFirst)
{
    pages = &show<TUiPageControl>(R"(<TUiPageControl name="it" Align="alClient" TabHints="True" Hint="Pages">
                                        <TUiTabSheet name="a" Hint="About a" Caption="Page a"/>
                                        <TUiTabSheet name="b" Caption="Page b" Hint="About b"/>
                                      </TUiPageControl>)");
    for (const auto& [at, hint] :
         {std::pair{middleOf(0), "About a"}, {middleOf(1), "About b"}, {QPoint(200, 200), "Pages"}}) {
        QTest::mouseMove(pages, at);
        EXPECT_TRUE(waitUntil([&] { return pages->Hint() == hint; })) << hint << ", not " << qPrintable(pages->Hint());
    }
}

TEST_F(Pages, OnlyTheSelectedTabsPageShows)
{
    showPages(4);
    QTest::mouseClick(pages, Qt::LeftButton, {}, middleOf(1));
    expectShown("b");

    const auto refusal = QObject::connect(pages, &TUiPageControl::OnChanging, [](int, bool& allow) { allow = false; });
    pages->SetActivePage(pages->Pages()[2]);
    expectShown("b");
    QObject::disconnect(refusal);

    pages->Pages()[1]->SetTabEnabled(false);
    QApplication::processEvents();
    expectShown("c");
    QObject::connect(pages, &TUiPageControl::OnClose, [](bool& allow) { allow = true; });
    pages->Pages()[1]->SetTabEnabled(true);
    pages->CloseActiveTabIfAllowed();
    EXPECT_EQ(pages->PageCount(), 3);
    expectShown("b");
}

TEST_F(Pages, KeysSkipDisabledTabs)
{
    showPages(3).Pages()[1]->SetTabEnabled(false);
    pages->SetFocus();
    record(*pages, &TUiPageControl::OnChanging, "changing");
    record(*pages, &TUiPageControl::OnChange, "change");
    pressKey(Qt::Key_Right);
    expectShown("c");
    EXPECT_EQ(events, (QStringList{"changing", "change"}));
}

TEST_F(Pages, ADraggedPageLandsWhereItWasDroppedDespiteHiddenTabs)
{
    showPages(5, R"(AllowTabDragging="True")");
    pages->Pages()[0]->SetTabVisible(false);
    pages->Pages()[1]->SetTabVisible(false);
    startDragging(2);
    const QPoint target = middleOf(1) - QPoint(8, 0);
    QTest::mouseMove(pages, target);
    ASSERT_EQ(pages->DropIndex(), 1);
    QTest::mouseRelease(pages, Qt::LeftButton, {}, target);
    // The drop is over, so no tab is the target any more.
    EXPECT_EQ(pages->DropIndex(), -1);
    QString tabs;
    for (int tab = 0; tab < 3; ++tab)
        tabs += pages->PageForTab(tab)->objectName();
    EXPECT_EQ(tabs, "ced");
    expectShown("e");
}

TEST_F(Pages, ADraggedTabScrollsTheRowItsFirstDelayAfterThePointerLeftIt)
{
    showPages(3, R"(AllowTabDragging="True")", R"(Left="20" Top="20" Width="300" Height="200")");
    int steps = 0;
    QObject::connect(pages, &TUiPageControl::OnScrolledTabs, [&] { ++steps; });
    const auto moveTo = [&](QPoint point) {
        QCursor::setPos(pages->mapToGlobal(point));
        QTest::mouseMove(pages, point);
    };
    // Straight out of the row, or after a rest in the row off the tabs, where the timer runs on past its first delay
    // and the pointer is too far in to scroll.
    for (const int rest : {0, 500}) {
        steps = 0;
        startDragging(0);
        if (rest > 0) {
            moveTo({pages->width() - 20, middleOf(0).y()});
            QTest::qWait(rest);
            ASSERT_EQ(steps, 0);
        }
        const QPoint beyond(pages->width() + 10, middleOf(0).y());
        const auto left = std::chrono::steady_clock::now();
        moveTo(beyond);
        ASSERT_TRUE(waitUntil([&] { return steps > 0; }));
        EXPECT_TRUE(tookAbout(std::chrono::steady_clock::now() - left, std::chrono::milliseconds(400),
                              std::chrono::milliseconds(200)))
            << "after a rest of " << rest << " ms";
        QTest::mouseRelease(pages, Qt::LeftButton, {}, beyond);
    }
}

TEST_F(Pages, ADraggedTabScrollsTheRowOnTowardsTheEndThatThePointerLeftBy)
{
    // Clear of the form's edges, so that the pointer can leave the control at each end.
    showPages(20, R"(AllowTabDragging="True")", R"(Left="20" Top="20" Width="300" Height="200")");
    // The end of the row beyond which the pointer scrolls on to later tabs: left tabs run upwards, right ones
    // downwards, and a reversed row the other way.
    const std::tuple<TUiTabOrientation, TUiTabSequence, TSide> cases[] = {
        {toTop, tsStandard, sdRight},    {toTop, tsReverse, sdLeft},      {toLeft, tsStandard, sdTop},
        {toLeft, tsReverse, sdBottom},   {toBottom, tsStandard, sdRight}, {toBottom, tsReverse, sdLeft},
        {toRight, tsStandard, sdBottom}, {toRight, tsReverse, sdTop},
    };
    for (const auto& [side, sequence, end] : cases) {
        pages->SetTabOrientation(side);
        pages->SetTabSequence(sequence);
        QApplication::processEvents();
        pages->ScrollTabs(true);
        pages->ScrollTabs(true);
        const int first = pages->Layout().firstIndex();
        ASSERT_EQ(first, 2) << side;
        std::optional<int> firstStep;
        const auto scrolled = QObject::connect(pages, &TUiPageControl::OnScrolledTabs, [&] {
            if (!firstStep)
                firstStep = pages->Layout().firstIndex() - first;
        });
        startDragging(first);
        const QPoint beyond = end == sdRight  ? QPoint(pages->width() + 10, middleOf(first).y())
                              : end == sdLeft ? QPoint(-10, middleOf(first).y())
                              : end == sdTop  ? QPoint(middleOf(first).x(), -10)
                                              : QPoint(middleOf(first).x(), pages->height() + 10);
        QCursor::setPos(pages->mapToGlobal(beyond));
        QTest::mouseMove(pages, beyond);
        EXPECT_TRUE(waitUntil([&] { return firstStep.has_value(); })) << side << " " << sequence;
        EXPECT_EQ(firstStep, 1) << side << " " << sequence;
        QTest::mouseRelease(pages, Qt::LeftButton, {}, beyond);
        QObject::disconnect(scrolled);
        pages->SetTabIndex(0);
    }
}

TEST_F(Pages, TheScrollerStepsOnceForAClickAndAgainWhileHeld)
{
    showPages(20);
    auto* scroller = pages->findChild<TUiTabScroller*>();
    ASSERT_TRUE(scroller && scroller->isVisible());
    int steps = 0;
    QObject::connect(pages, &TUiPageControl::OnScrolledTabs, [&] { ++steps; });
    const QPoint forward(scroller->width() * 3 / 4, scroller->height() / 2);
    QTest::mouseClick(scroller, Qt::LeftButton, {}, forward);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(pages->Layout().firstIndex(), 1);

    QTest::mousePress(scroller, Qt::LeftButton, {}, forward);
    ASSERT_TRUE(waitUntil([&] { return steps == 3; }));
    QTest::mouseRelease(scroller, Qt::LeftButton, {}, forward);
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(pages->Layout().firstIndex(), 4);

    // Let go elsewhere, the press does nothing.
    QTest::mousePress(scroller, Qt::LeftButton, {}, forward);
    QTest::mouseMove(scroller, {2, 2});
    QTest::mouseRelease(scroller, Qt::LeftButton, {}, {2, 2});
    QTest::mouseClick(scroller, Qt::LeftButton, {}, {2, scroller->height() / 2});
    EXPECT_EQ(steps, 5);
    EXPECT_EQ(pages->Layout().firstIndex(), 3);
}

TEST_F(Pages, EachHalfOfTheScrollerStepsTheWayItsArrowPoints)
{
    showPages(20);
    // Whether the right or upper half steps on to later tabs; the other half steps back. Left tabs run upwards, right
    // ones downwards, and a reversed row the other way.
    const std::tuple<TUiTabOrientation, TUiTabSequence, int> cases[] = {
        {toTop, tsStandard, 1},    {toTop, tsReverse, -1},    {toLeft, tsStandard, 1},   {toLeft, tsReverse, -1},
        {toBottom, tsStandard, 1}, {toBottom, tsReverse, -1}, {toRight, tsStandard, -1}, {toRight, tsReverse, 1},
    };
    for (const auto& [side, sequence, step] : cases) {
        pages->SetTabOrientation(side);
        pages->SetTabSequence(sequence);
        QApplication::processEvents();
        auto* scroller = pages->findChild<TUiTabScroller*>();
        ASSERT_TRUE(scroller && scroller->isVisible()) << side;
        pages->ScrollTabs(true);
        pages->ScrollTabs(true);
        const int first = pages->Layout().firstIndex();
        ASSERT_EQ(first, 2) << side;
        const bool horizontal = side == toTop || side == toBottom;
        const QPoint upRight = horizontal ? QPoint(scroller->width() * 3 / 4, scroller->height() / 2)
                                          : QPoint(scroller->width() / 2, scroller->height() / 4);
        const QPoint downLeft = horizontal ? QPoint(scroller->width() / 4, scroller->height() / 2)
                                           : QPoint(scroller->width() / 2, scroller->height() * 3 / 4);
        QTest::mouseClick(scroller, Qt::LeftButton, {}, upRight);
        EXPECT_EQ(pages->Layout().firstIndex(), first + step) << side << " " << sequence;
        QTest::mouseClick(scroller, Qt::LeftButton, {}, downLeft);
        QTest::mouseClick(scroller, Qt::LeftButton, {}, downLeft);
        EXPECT_EQ(pages->Layout().firstIndex(), first - step) << side << " " << sequence;
        pages->SetTabIndex(0);
    }
}

TEST_F(Pages, TheMenuButtonListsTheVisibleTabsByCaption)
{
    showPages(4, R"(ShowMenuButton="True")");
    for (int page = 0; page < 4; ++page)
        pages->Pages()[page]->SetCaption(QStringList{"b", "A", "c", "d"}[page]);
    pages->Pages()[3]->SetTabVisible(false);
    pages->SetActivePageIndex(2);
    QApplication::processEvents();
    auto* button = pages->findChild<TUiTabMenuButton*>();
    ASSERT_TRUE(button && button->isVisible());

    QStringList listed;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<TPopupMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        for (const QAction* item : menu->actions())
            listed << item->text() + (item->isChecked() ? "*" : "");
        menu->actions()[1]->trigger();
        menu->close();
    });
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    EXPECT_EQ(listed, (QStringList{"A", "b", "c*"}));
    expectShown("a");
}

TEST_F(Pages, TheMenuOfTabsDropsFromTheMenuButtonsCornerAwayFromTheTabs)
{
    showPages(3, R"(ShowMenuButton="True")");
    // The corner of the button that the menu starts at, or ends at where it is aligned right.
    const std::tuple<TUiTabOrientation, TUiTabSequence, QPoint, bool> cases[] = {
        {toTop, tsStandard, {1, 1}, true},   {toTop, tsReverse, {0, 1}, false},    {toLeft, tsStandard, {1, 0}, false},
        {toLeft, tsReverse, {1, 0}, false},  {toBottom, tsStandard, {1, 0}, true}, {toBottom, tsReverse, {0, 0}, false},
        {toRight, tsStandard, {0, 0}, true}, {toRight, tsReverse, {0, 0}, true},
    };
    for (const auto& [side, sequence, corner, alignedRight] : cases) {
        pages->SetTabOrientation(side);
        pages->SetTabSequence(sequence);
        QApplication::processEvents();
        auto* button = pages->findChild<TUiTabMenuButton*>();
        ASSERT_TRUE(button && button->isVisible()) << side;
        const QPoint anchor = button->mapToGlobal(QPoint(corner.x() * button->width(), corner.y() * button->height()));
        QRect shown;
        QTimer::singleShot(0, [&] {
            if (QWidget* menu = QApplication::activePopupWidget()) {
                shown = menu->geometry();
                menu->close();
            }
        });
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        ASSERT_FALSE(shown.isEmpty()) << side;
        EXPECT_EQ(QPoint(alignedRight ? shown.right() + 1 : shown.left(), shown.top()), anchor)
            << side << " " << sequence;
    }
}

TEST_F(Pages, TheCloseButtonsCloseTheActivePageOnlyWhenAllowed)
{
    showPages(3, R"(ShowCloseButton="True" ShowCloseButtonOnActiveTab="True")");
    QApplication::processEvents();
    auto* inRow = pages->findChild<TUiTabControlCloseButton*>("TUiTabControlCloseButton");
    auto* inTab = pages->findChild<TUiActiveTabCloseButton*>();
    ASSERT_TRUE(inRow && inRow->isVisible() && inTab && inTab->isVisible());
    EXPECT_TRUE(NormalizeRect(pages->GetTabRect(0)).toQRect().contains(inTab->geometry()));
    const auto click = [](QWidget* button) { QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center()); };
    click(inRow);
    click(inTab);
    EXPECT_EQ(pages->PageCount(), 3);

    QObject::connect(pages, &TUiPageControl::OnClose, [](bool& allow) { allow = true; });
    click(inTab);
    QApplication::processEvents();
    expectShown("b");
    click(inRow);
    EXPECT_EQ(pages->PageCount(), 1);
    expectShown("c");
}

TEST_F(Pages, ADockedControlHasAPageOfItsOwnUntilItLeaves)
{
    showPages(1, R"(DockSite="True")");
    auto* client = new TCustomControl(&form);
    client->SetCaption("Notes\r\nand more");
    ASSERT_TRUE(client->ManualDock(pages));
    ASSERT_EQ(pages->PageCount(), 2);
    TUiTabSheet* page = pages->Pages()[1];
    EXPECT_EQ(client->Parent(), page);
    EXPECT_EQ(page->Caption(), "Notes");
    EXPECT_EQ(pages->ActivePage(), page);

    client->SetCaption("Renamed");
    client->SetVisible(false);
    EXPECT_EQ(page->Caption(), "Renamed");
    EXPECT_FALSE(page->TabVisible());

    ASSERT_TRUE(client->ManualDock(nullptr));
    EXPECT_EQ(pages->PageCount(), 1);
    expectShown("a");
    delete client;
}

TEST_F(Pages, TheSelectedTabCarriesAHighlightBarAlongItsOuterEdge)
{
    showPages(2, R"(HotTrackStyle="htsTabBar")");
    TUiTabColors colors;
    colors.HighlightBar = clRed;
    pages->SetTabColors(colors);
    // How far into the tab, from its outer edge, the bar reaches.
    const std::pair<TUiTabOrientation, int> sides[] = {{toTop, 4}, {toLeft, 4}, {toBottom, 3}, {toRight, 3}};
    for (const auto& [side, depth] : sides) {
        pages->SetTabOrientation(side);
        QApplication::processEvents();
        const TRect tab = NormalizeRect(pages->GetTabRect(0));
        const QPoint middle = tab.toQRect().center();
        const QPoint inward[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
        const QPoint edge[] = {
            {middle.x(), tab.Top}, {tab.Left, middle.y()}, {middle.x(), tab.Bottom}, {tab.Right, middle.y()}};
        const QPoint last = edge[side] + inward[side] * depth;
        EXPECT_EQ(pixel(*pages, last.x(), last.y()), Qt::red) << side;
        EXPECT_NE(pixel(*pages, last.x() + inward[side].x(), last.y() + inward[side].y()), Qt::red) << side;
    }
}

TEST_F(Pages, CtrlTabCyclesThroughThePagesWithTabs)
{
    showPages(3).Pages()[1]->SetTabVisible(false);
    pages->SetFocus();
    const std::pair<Qt::KeyboardModifiers, QString> steps[] = {
        {Qt::ControlModifier, "c"}, {Qt::ControlModifier, "a"}, {Qt::ControlModifier | Qt::ShiftModifier, "c"}};
    for (const auto& [modifiers, shown] : steps) {
        pressKey(modifiers.testFlag(Qt::ShiftModifier) ? Qt::Key_Backtab : Qt::Key_Tab, modifiers);
        expectShown(shown);
    }
}

TEST_F(Pages, APageOfItsOwnColourColoursTheTabs)
{
    showPages(2);
    pages->Pages()[1]->SetColor(clYellow);
    EXPECT_TRUE(pages->UseColoredTabs());
    EXPECT_EQ(pages->TabData()[1].Color, clYellow);
    pages->SetUseColoredTabs(false);
    EXPECT_EQ(pages->Pages()[1]->Color(), pages->Color());
}

TEST_F(Pages, TheTabButtonsRaiseTheMouseEventsOfEveryControl)
{
    showPages(20, R"(ShowCloseButton="True" ShowCloseButtonOnActiveTab="True" ShowMenuButton="True")");
    QApplication::processEvents();
    const auto buttons = pages->findChildren<TCustomControl*>(QString(), Qt::FindDirectChildrenOnly);
    for (TCustomControl* button : buttons) {
        if (qobject_cast<TUiTabSheet*>(button))
            continue;
        events.clear();
        record(*button, &TCustomControl::OnMouseEnter, "enter");
        record(*button, &TCustomControl::OnMouseDown, "down");
        record(*button, &TCustomControl::OnMouseUp, "up");
        record(*button, &TCustomControl::OnMouseLeave, "leave");
        const QPoint middle = button->rect().center();
        QEnterEvent enter(middle, button->mapTo(button->window(), middle), button->mapToGlobal(middle));
        QApplication::sendEvent(button, &enter);
        // The menu button drops its menu on release.
        QTimer::singleShot(0, [] {
            if (QWidget* menu = QApplication::activePopupWidget())
                menu->close();
        });
        QTest::mouseClick(button, Qt::LeftButton, {}, middle);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(button, &leave);
        EXPECT_EQ(events, (QStringList{"enter", "down", "up", "leave"})) << button->metaObject()->className();
    }
    EXPECT_EQ(buttons.size() - pages->PageCount(), 4);
}

TEST_F(Pages, TheDropIndicatorInvertsWhatLiesBeneathAboveTheChildrenAndPastTheEdge)
{
    showPages(3, R"(AllowTabDragging="True" HotTrack="False")", R"(Left="20" Top="20" Width="350" Height="260")");
    // A child over the whole control, which lets the mouse through.
    QWidget cover(pages);
    cover.setAttribute(Qt::WA_TransparentForMouseEvents);
    cover.setAutoFillBackground(true);
    cover.setPalette(QPalette(Qt::yellow));
    cover.setGeometry(pages->rect());
    cover.show();
    // Points of the mark's picture that are black, and one on the arrowhead between them.
    const std::tuple<TUiTabOrientation, QPoint, QPoint, QPoint> sides[] = {{toTop, {0, 7}, {14, 7}, {7, 1}},
                                                                           {toLeft, {7, 1}, {7, 13}, {1, 7}},
                                                                           {toBottom, {0, 0}, {14, 1}, {7, 6}},
                                                                           {toRight, {1, 1}, {1, 13}, {6, 7}}};
    for (const auto& [side, black, alsoBlack, arrowhead] : sides) {
        pages->SetTabOrientation(side);
        QApplication::processEvents();
        startDragging(0);
        const QImage before = form.grab().toImage();
        QTest::mouseMove(pages, middleOf(2));
        const auto* indicator = form.findChild<TUiTabDropIndicator*>();
        ASSERT_TRUE(indicator) << side;
        const QImage after = form.grab().toImage();

        const QRect bounds(indicator->mapTo(&form, QPoint()), indicator->size());
        EXPECT_FALSE(QRect(pages->mapTo(&form, QPoint()), pages->size()).contains(bounds)) << side;
        const QImage mark = DropIndicatorImage(side, bounds.size());
        EXPECT_EQ(mark.pixelColor(black), Qt::black) << side;
        EXPECT_EQ(mark.pixelColor(alsoBlack), Qt::black) << side;
        EXPECT_EQ(mark.pixelColor(arrowhead), toQColor(clBtnShadow)) << side;
        for (int y = 0; y < bounds.height(); ++y) {
            for (int x = 0; x < bounds.width(); ++x) {
                const QPoint at = bounds.topLeft() + QPoint(x, y);
                ASSERT_EQ(after.pixel(at) & 0xFFFFFF, (before.pixel(at) ^ mark.pixel(x, y)) & 0xFFFFFF)
                    << side << " at " << x << ", " << y;
            }
        }

        // Over the selected tab, and once the drag ends, there is no mark.
        QTest::mouseMove(pages, middleOf(0));
        EXPECT_FALSE(form.findChild<TUiTabDropIndicator*>()) << side;
        QTest::mouseMove(pages, middleOf(1));
        QTest::mouseRelease(pages, Qt::LeftButton, {}, middleOf(1));
        EXPECT_FALSE(form.findChild<TUiTabDropIndicator*>()) << side;
        expectShown("a");
        EXPECT_EQ(pages->ActivePageIndex(), 1);
        pages->ActivePage()->SetPageIndex(0);
    }
}

TEST_F(Pages, TheDropIndicatorMarksTheFarEndOfTheTargetTab)
{
    showPages(3, R"(AllowTabDragging="True" HotTrack="False")", R"(Left="20" Top="20" Width="350" Height="260")");
    // Dragged from one tab to another, the mark stands at the end of the target away from the dragged tab: along the
    // row, at the start of a tab before it, at the end of one after it.
    const std::tuple<TUiTabOrientation, TUiTabSequence, int, int, bool> cases[] = {
        {toTop, tsStandard, 0, 2, false}, {toTop, tsStandard, 2, 0, true},   {toTop, tsReverse, 0, 2, true},
        {toTop, tsReverse, 2, 1, false},  {toLeft, tsStandard, 0, 1, false}, {toLeft, tsReverse, 1, 0, false},
    };
    for (const auto& [side, sequence, from, to, before] : cases) {
        pages->SetTabOrientation(side);
        pages->SetTabSequence(sequence);
        pages->SetActivePageIndex(from);
        QApplication::processEvents();
        startDragging(from);
        QTest::mouseMove(pages, middleOf(to));
        const auto* indicator = form.findChild<TUiTabDropIndicator*>();
        ASSERT_TRUE(indicator) << side;
        const QRect mark(indicator->mapTo(&form, QPoint()) - pages->mapTo(&form, QPoint()), indicator->size());
        const TRect target = NormalizeRect(pages->GetTabRect(to));
        const int slant = pages->FixedDimension() / 2;
        if (side == toTop)
            EXPECT_EQ(mark.left(), before ? target.Left - 8 : target.Right - 7 - slant) << sequence << from << to;
        else
            EXPECT_EQ(mark.top(), before ? target.Bottom - 7 : target.Top - 8 + slant) << sequence << from << to;
        QTest::mouseMove(pages, middleOf(from));
        QTest::mouseRelease(pages, Qt::LeftButton, {}, middleOf(from));
        expectShown(QString(QChar('a' + from)));
    }
}

TEST_F(Pages, AHotTabCarriesTheHotBarEvenWhenSelected)
{
    showPages(2, R"(HotTrackStyle="htsTabBar" HotTrackColorSource="htcsHotTrackColorProp" HotTrackColor="clBlue")");
    TUiTabColors colors;
    colors.HighlightBar = clRed;
    pages->SetTabColors(colors);
    const auto bar = [&](int tab) {
        const TRect rect = NormalizeRect(pages->GetTabRect(tab));
        return pixel(*pages, rect.toQRect().center().x(), rect.Top + 2);
    };
    // The tab under the mouse, the bar of the selected tab, and whether the other one carries the hot bar.
    const std::tuple<int, QColor, bool> cases[] = {{-1, Qt::red, false}, {0, Qt::blue, false}, {1, Qt::red, true}};
    for (const auto& [hovered, selectedBar, otherIsHot] : cases) {
        // On an X server the pointer's move arrives a moment later.
        QTest::mouseMove(pages, hovered < 0 ? QPoint(200, 200) : middleOf(hovered));
        ASSERT_TRUE(waitUntil([&] { return pages->HotIndex() == hovered; })) << hovered;
        EXPECT_EQ(bar(0), selectedBar) << hovered;
        EXPECT_EQ(bar(1) == Qt::blue, otherIsHot) << hovered;
    }
}

TEST_F(Pages, TheCloseButtonInTheActiveTabTakesItsRoomFromTheTextOnly)
{
    showPages(2, R"(TabWidth="110")");
    auto* images = new TImageList(&form);
    images->SetWidth(8);
    images->SetHeight(8);
    QImage red(8, 8, QImage::Format_ARGB32);
    red.fill(Qt::red);
    images->Add(red);
    pages->SetImages(images);
    pages->Pages()[0]->SetImageIndex(0);
    const auto image = [&] {
        QApplication::processEvents();
        const QImage shown = pages->grab().toImage();
        QRect found;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x)
                found |= shown.pixelColor(x, y) == Qt::red ? QRect(x, y, 1, 1) : QRect();
        }
        return found;
    };
    // Only an image at the button's end gives way to it.
    const std::tuple<TUiTabSequence, TUiImagePosition, int> cases[] = {
        {tsStandard, ipLeft, 0}, {tsReverse, ipLeft, 20}, {tsStandard, ipRight, -20},
        {tsReverse, ipRight, 0}, {tsStandard, ipTop, 0},  {tsStandard, ipBack, 0}};
    for (const auto& [sequence, position, shift] : cases) {
        pages->SetTabSequence(sequence);
        pages->SetImagePosition(position);
        pages->SetShowCloseButtonOnActiveTab(false);
        const QRect without = image();
        ASSERT_FALSE(without.isEmpty());
        pages->SetShowCloseButtonOnActiveTab(true);
        EXPECT_EQ(image(), without.translated(shift, 0)) << sequence << " " << position;
    }
}

TEST_F(Pages, FocusingOrShowingAControlOnAHiddenPageTurnsToThatPage)
{
    pages = &show<TUiPageControl>(R"(<TUiPageControl name="it" Align="alClient">
                                        <TUiTabSheet name="a"/>
                                        <TUiTabSheet name="b">
                                          <TUiGroupBox name="group" Align="alClient">
                                            <TUiEdit name="field"/>
                                            <TUiEdit name="hidden" Visible="False"/>
                                          </TUiGroupBox>
                                        </TUiTabSheet>
                                      </TUiPageControl>)");
    auto& field = FindComponent<TUiEdit>(form, "field");
    auto& hidden = FindComponent<TUiEdit>(form, "hidden");
    const std::pair<std::function<void()>, std::function<bool()>> cases[] = {
        {[&] { field.SetFocus(); }, [&] { return field.Focused(); }},
        {[&] { hidden.Show(); }, [&] { return hidden.isVisible(); }},
    };
    for (const auto& [act, done] : cases) {
        pages->SetActivePageIndex(0);
        expectShown("a");
        act();
        expectShown("b");
        EXPECT_TRUE(done());
    }
}

TEST_F(Pages, WritingAnyPropertyTheValueItHasDoesNothing)
{
    showPages(3);
    TabPaints paints(*pages);
    // Once what was shown first has been painted.
    pages->update();
    ASSERT_TRUE(waitUntil([&] { return paints.count > 0; }));
    const QMetaObject& meta = *pages->metaObject();
    for (int index = TUiCustomTabControl::staticMetaObject.propertyOffset(); index < meta.propertyCount(); ++index) {
        const QMetaProperty property = meta.property(index);
        QApplication::processEvents();
        paints.count = 0;
        property.write(pages, property.read(pages));
        QApplication::processEvents();
        EXPECT_EQ(paints.count, 0) << property.name();
    }

    // The frame and its shadow: no shadow without the full frame.
    pages->SetShowFullFrame(false);
    EXPECT_FALSE(pages->ShowShadow());
    EXPECT_TRUE(waitUntil([&] { return paints.count > 0; }));
    pages->SetShowShadow(true);
    EXPECT_TRUE(pages->ShowFullFrame());
}

TEST_F(Pages, TheKeysFollowTheWayTheRowRuns)
{
    showPages(3);
    pages->SetFocus();
    // Left tabs run upwards and right ones downwards; a reversed row runs the other way.
    const std::tuple<TUiTabOrientation, TUiTabSequence, Qt::Key, int, int> cases[] = {
        {toLeft, tsStandard, Qt::Key_Up, 1, 2},      {toLeft, tsStandard, Qt::Key_Left, 1, 2},
        {toLeft, tsStandard, Qt::Key_Down, 1, 0},    {toLeft, tsStandard, Qt::Key_Right, 1, 0},
        {toLeft, tsStandard, Qt::Key_Up, 2, 0},      {toLeft, tsStandard, Qt::Key_Home, 0, 2},
        {toLeft, tsStandard, Qt::Key_End, 2, 0},     {toLeft, tsReverse, Qt::Key_Up, 1, 0},
        {toLeft, tsReverse, Qt::Key_Right, 1, 2},    {toLeft, tsReverse, Qt::Key_Home, 2, 0},
        {toRight, tsStandard, Qt::Key_Down, 1, 2},   {toRight, tsStandard, Qt::Key_Up, 1, 0},
        {toRight, tsStandard, Qt::Key_Left, 0, 2},   {toRight, tsStandard, Qt::Key_Home, 2, 0},
        {toRight, tsStandard, Qt::Key_End, 0, 2},    {toRight, tsReverse, Qt::Key_Down, 1, 0},
        {toRight, tsReverse, Qt::Key_Right, 1, 0},   {toRight, tsReverse, Qt::Key_Home, 0, 2},
        {toTop, tsReverse, Qt::Key_Left, 1, 2},      {toTop, tsReverse, Qt::Key_End, 2, 0},
        {toBottom, tsStandard, Qt::Key_Right, 1, 2}, {toBottom, tsStandard, Qt::Key_End, 0, 2},
    };
    for (const auto& [side, sequence, key, from, to] : cases) {
        pages->SetTabOrientation(side);
        pages->SetTabSequence(sequence);
        pages->SetTabIndex(from);
        pressKey(key);
        EXPECT_EQ(pages->TabIndex(), to) << side << " " << sequence << " " << QKeySequence(key).toString().toStdString()
                                         << " from " << from;
    }
}
