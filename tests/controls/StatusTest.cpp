#include "controls/common/UiBlinkingControlsList.h"
#include "controls/status/UiProgressBar.h"
#include "controls/status/UiProgressStatus.h"
#include "controls/status/UiStatusBar.h"
#include "controls/status/UiVersionInfo.h"
#include "platform/system/Process.h"
#include "tests/controls/ControlTest.h"

using Status = ControlTest;

TEST_F(Status, ProgressFollowsItsPartsAndFillsThatShare)
{
    auto& bar = show<TUiProgressBar>(R"(<TUiProgressBar name="it" Width="204" Height="24" TotalParts="8"
        ThemeAware="False" ShowPercent="False" BarColor="clRed" BackColor="clBlue"/>)");
    record(bar, &TUiProgressBar::OnChange, "change");
    bar.AdvancePartsCompleteBy(2);
    EXPECT_EQ(bar.Percent(), 25);
    EXPECT_EQ(events, QStringList{"change"});
    EXPECT_EQ(pixel(bar, 48, 12), Qt::red);
    EXPECT_EQ(pixel(bar, 56, 12), Qt::blue);
}

TEST_F(Status, BothProgressControlsCountPartsAlike)
{
    auto& bar = show<TUiProgressBar>(R"(<TUiProgressBar name="it" TotalParts="8" PartsComplete="4" Percent="10"/>
        <TUiProgressStatus name="pane" TotalParts="8" PartsComplete="4" Percent="10"/>)");
    const auto check = [](auto& control) {
        EXPECT_EQ(control.PartsComplete(), 4);
        EXPECT_EQ(control.Percent(), 10) << "a stored percentage stands";

        const struct {
            int total;
            int complete;
            int stored;
            int percent;
        } cases[] = {
            {8, 7, 7, 88}, {8, 1, 1, 12}, {8, 3, 3, 38}, {8, 12, 8, 100}, {10, 15, 10, 100}, {20, 0, 0, 0},
        };
        for (const auto& c : cases) {
            control.SetTotalParts(c.total);
            control.SetPartsComplete(c.complete);
            EXPECT_EQ(control.PartsComplete(), c.stored) << c.complete << " of " << c.total;
            EXPECT_EQ(control.Percent(), c.percent) << c.complete << " of " << c.total;
        }
        control.SetTotalParts(0);
        control.SetPercent(150);
        control.SetPartsComplete(5);
        EXPECT_EQ(control.PartsComplete(), 0);
        EXPECT_EQ(control.Percent(), 150);
    };
    check(bar);
    check(FindComponent<TUiProgressStatus>(form, "pane"));
}

TEST_F(Status, ANewTotalTellsOfTheResetOnlyWhenThereWasProgress)
{
    auto& bar = show<TUiProgressBar>(R"(<TUiProgressBar name="it" TotalParts="4"/>)");
    record(bar, &TUiProgressBar::OnChange, "change");
    bar.SetTotalParts(5);
    EXPECT_TRUE(events.isEmpty());
    bar.AdvancePartsComplete();
    bar.SetTotalParts(6);
    EXPECT_EQ(events, (QStringList{"change", "change"}));
    EXPECT_EQ(bar.Percent(), 0);
}

TEST_F(Status, ABarStyleBringsItsOwnTextAndSpacing)
{
    TUiProgressBar bar;
    TUiProgressStatus pane;
    const struct {
        TBarStyle style;
        bool barPercent;
        int offset;
    } cases[] = {
        {bsLED, false, 1},
        {bsGradient, true, 0},
        {bsTraditional, true, 0},
    };
    for (const auto& c : cases) {
        bar.SetShowPercent(!c.barPercent);
        pane.SetShowPercent(true);
        bar.SetBarStyle(c.style);
        pane.SetBarStyle(c.style);
        EXPECT_EQ(bar.ShowPercent(), c.barPercent) << c.style;
        EXPECT_EQ(bar.InteriorOffset(), c.offset) << c.style;
        EXPECT_FALSE(pane.ShowPercent()) << c.style;
    }
    bar.SetBounds({0, 0, 20, 100});
    EXPECT_EQ(bar.Orientation(), orVertical);
    bar.SetBounds({0, 0, 100, 100});
    EXPECT_EQ(bar.Orientation(), orHorizontal);
}

TEST_F(Status, SegmentsStayBetweenOneAndAHundred)
{
    const auto check = [](auto&& control) {
        control.SetNumSegments(0);
        EXPECT_EQ(control.NumSegments(), 1);
        control.SetNumSegments(101);
        EXPECT_EQ(control.NumSegments(), 100);
    };
    check(TUiProgressBar());
    check(TUiProgressStatus());
}

TEST_F(Status, PanesScaleWithTheBarButNotFromNothing)
{
    auto& bar = show<TUiStatusBar>(R"(<TUiStatusBar name="it" Align="alNone" Width="200" AutoScalePanes="True">
        <TUiProgressStatus name="pane" Align="alLeft" Width="50"/></TUiStatusBar>)");
    const auto& pane = FindComponent<TUiProgressStatus>(form, "pane");
    bar.SetWidth(400);
    EXPECT_EQ(pane.Width(), 100);
    bar.SetWidth(0);
    const int collapsed = pane.Width();
    bar.SetWidth(300);
    EXPECT_EQ(pane.Width(), collapsed);
}

TEST_F(Status, AStandardBarTakesTheStandardHeightWhenLoaded)
{
    const struct {
        const char* borders;
        bool autoStyle;
        int height;
    } cases[] = {
        {R"(BorderInner="fsNone" BorderOuter="fsNone" BorderSides="sdLeft,sdTop,sdRight,sdBottom" BorderWidth="0")",
         true, 19},
        {R"(BorderInner="fsNone" BorderOuter="fsFlat" BorderSides="sdLeft,sdTop,sdRight,sdBottom" BorderWidth="0")",
         false, 30},
        {R"(BorderSides="sdTop")", false, 30},
    };
    for (const auto& c : cases) {
        const QByteArray name = "bar" + QByteArray::number(&c - cases);
        ReadLayout(form, R"(<TForm><TUiStatusBar name=")" + name + R"(" Height="30" )" + c.borders + "/></TForm>");
        const auto& bar = FindComponent<TUiStatusBar>(form, name);
        EXPECT_EQ(bar.AutoStyle(), c.autoStyle) << c.borders;
        EXPECT_EQ(bar.Height(), c.height) << c.borders;
    }
}

TEST_F(Status, TheSimpleCaptionTakesThePlaceOfEveryPane)
{
    auto& bar = show<TUiStatusBar>(R"(<TUiStatusBar name="it"><TUiProgressStatus name="shown"/>
        <TUiProgressStatus name="hidden" Visible="False"/></TUiStatusBar>)");
    const auto visible = [&] {
        int count = 0;
        for (const char* name : {"shown", "hidden"})
            count += FindComponent<TUiProgressStatus>(form, name).Visible();
        return count;
    };
    bar.SetSimpleStatus(true);
    EXPECT_EQ(visible(), 0);
    bar.SetSimpleStatus(false);
    EXPECT_EQ(visible(), 2);
}

TEST_F(Status, OnlyAResizableFormGetsAGrip)
{
    auto& bar = show<TUiStatusBar>(R"(<TUiStatusBar name="it" Color="clWhite" VisualStyle="vsClassic"/>)");
    // On an X server the window manager may move the form after a change of its border, and the pointer's move
    // reaches the bar only later, if at all where it has not moved. So the pointer keeps moving on the grip until the
    // cursor changes: each case turns the grip on or off.
    const struct {
        TBorderStyle style;
        bool grip;
    } cases[] = {
        {bsSizeable, true},
        {bsDialog, false},
        {bsSizeToolWin, true},
        {bsSingle, false},
    };
    int move = 0;
    for (const auto& c : cases) {
        form.SetBorderStyle(c.style);
        EXPECT_TRUE(waitUntil([&] {
            QTest::mouseMove(&bar, {bar.Width() - 4 - move++ % 2, bar.Height() / 2});
            return (bar.cursor().shape() == Qt::SizeFDiagCursor) == c.grip;
        })) << c.style;
        const QImage corner = bar.grab(QRect(bar.Width() - 14, 0, 14, bar.Height())).toImage();
        bool painted = false;
        for (int y = 0; y < corner.height(); ++y) {
            for (int x = 0; x < corner.width(); ++x)
                painted |= corner.pixelColor(x, y) != Qt::white;
        }
        EXPECT_EQ(painted, c.grip) << c.style;
    }
}

TEST_F(Status, RemovingAnAbsentPaneLeavesTheOthersBlinking)
{
    struct Pane : QObject {
        bool event(QEvent* event) override
        {
            event->accept();
            blinks += event->type() == TBlinkEvent::eventType;
            return true;
        }
        int blinks = 0;
    } listed, absent;
    TUiBlinkingControlsList list;
    list.Add(listed);
    list.Remove(absent);
    list.Toggle();
    EXPECT_EQ(listed.blinks, 1);
    EXPECT_EQ(absent.blinks, 0);
}

TEST_F(Status, AVersionPaneShowsAFieldOfTheRunningProgramUntilItsSourceGoes)
{
    auto& pane = show<TUiVersionInfoStatus>(R"(<TUiVersionInfo name="info"/>
        <TUiVersionInfoStatus name="it" VersionInfo="info" Field="vifCopyright"/>)");
    auto* info = &FindComponent<TUiVersionInfo>(form, "info");
    EXPECT_EQ(info->FilePath(), executablePath());
    EXPECT_EQ(pane.Caption(), "Made by us");
    pane.SetField(vifFileVersion);
    EXPECT_EQ(pane.Caption(), "3.1.4.1");

    info->SetFilePath(executablePath() + ".missing");
    EXPECT_EQ(pane.Caption(), "Value Not Available");
    delete info;
    EXPECT_EQ(pane.VersionInfo(), nullptr);
    EXPECT_EQ(pane.Caption(), "Value Not Available");
}

TEST_F(Status, AnAutoSizedPaneFitsItsCaptionAndLabel)
{
    auto& pane = show<TUiProgressStatus>(R"(<TUiProgressStatus name="it" AutoSize="True" BorderWidth="3"
        CaptionOffset="5"/><TUiVersionInfoStatus name="field" AutoSize="True" FieldLabel="State:"/>)");
    EXPECT_EQ(pane.Width(), 40);
    pane.SetCaption("Ready");
    const int readyWidth = TextWidth(pane.Font(), "Ready");
    EXPECT_EQ(pane.Width(), 2 * 3 + readyWidth + 5 + 6);

    auto& field = FindComponent<TUiVersionInfoStatus>(form, "field");
    field.SetCaption("Ready");
    EXPECT_EQ(field.Width(), 2 * 1 + readyWidth + 2 + 6 + TextWidth(field.Font(), "State:") + 2 * 2);
}

TEST_F(Status, APaneFillsWithItsOwnColourOnceItHasOne)
{
    auto& pane = show<TUiVersionInfoStatus>(R"(<TUiVersionInfoStatus name="it" ParentColor="False"
        Color="clRed"/>)");
    EXPECT_FALSE(pane.Transparent());
    EXPECT_EQ(pixel(pane, 10, 10), Qt::red);
    pane.SetFillColor(clBlue);
    pane.SetColor(clLime);
    EXPECT_FALSE(pane.ParentFillColor());
    EXPECT_EQ(pixel(pane, 10, 10), Qt::blue);
}

TEST_F(Status, LedSegmentsFollowTheBarsOwnThemeSwitch)
{
    // A classic status bar frames the bar classically, but leaves the segments to the bar.
    auto& statusBar = show<TUiStatusBar>(R"(<TUiStatusBar name="it" VisualStyle="vsClassic"><TUiProgressBar
        name="bar" Align="alLeft" Width="120" BarStyle="bsLED" BarColor="clRed" Percent="100"/></TUiStatusBar>)");
    auto& bar = FindComponent<TUiProgressBar>(form, "bar");
    ASSERT_FALSE(statusBar.UseThemes());
    for (const bool themeAware : {true, false}) {
        bar.SetThemeAware(themeAware);
        const QImage image = bar.grab().toImage();
        int red = 0;
        for (int x = 0; x < image.width(); ++x)
            red += image.pixelColor(x, image.height() / 2) == Qt::red;
        EXPECT_EQ(red > 0, !themeAware) << themeAware;
    }
}
