#include "controls/buttons/UiButton.h"
#include "controls/panels/UiCustomPanel.h"
#include "controls/panels/UiGroupBox.h"
#include "platform/widgets/graphics/Text.h"
#include "platform/widgets/graphics/Themes.h"
#include "tests/controls/ControlTest.h"

using Panels = ControlTest;

TEST_F(Panels, EnablingGivesEachChildTheStateThatItHad)
{
    auto& panel = show<TUiCustomPanel>(R"(<TUiCustomPanel name="it"><TUiButton name="a"/>
        <TUiButton name="b" Enabled="False"/><TUiButton name="c"/></TUiCustomPanel>)");
    panel.SetEnabled(false);
    auto& added = *new TUiButton(&panel);
    added.SetParent(&panel);
    panel.SetEnabled(true);
    QStringList enabled;
    for (const TControl* child : panel.Controls()) {
        if (child->Enabled())
            enabled << (child == &added ? "added" : child->Widget().objectName());
    }
    EXPECT_EQ(enabled, (QStringList{"a", "c", "added"}));
}

TEST_F(Panels, APanelAlignedToAnEdgeKeepsThatEdgeWhenItsSizeChanges)
{
    auto& bottom = show<TUiCustomPanel>(R"(<TUiCustomPanel name="it" Align="alBottom"/>
                                           <TUiCustomPanel name="right" Align="alRight"/>)");
    auto& right = FindComponent<TUiCustomPanel>(form, "right");
    const TControl::AlignLock still(form);
    const int edges[] = {bottom.BoundsRect().Bottom, right.BoundsRect().Right};
    bottom.SetHeight(bottom.Height() + 7);
    right.SetWidth(right.Width() - 7);
    EXPECT_EQ(bottom.BoundsRect().Bottom, edges[0]);
    EXPECT_EQ(right.BoundsRect().Right, edges[1]);
}

TEST_F(Panels, OnlyATransparentPanelThatFillsItsClientAreaShowsItsParent)
{
    const struct {
        const char *transparent, *fills;
        Qt::GlobalColor shown;
    } cases[] = {{"True", "True", Qt::yellow},
                 {"True", "False", Qt::red},
                 {"False", "False", Qt::red},
                 {"False", "True", Qt::red}};
    for (const auto& c : cases) {
        TForm& owner = Application().CreateForm<TForm>();
        ReadLayout(owner, QByteArray(R"(<TForm ClientWidth="100" ClientHeight="100" Color="clYellow">
            <TUiCustomPanel name="it" BorderOuter="fsNone" Color="clRed" Transparent=")")
                              + c.transparent + R"(" FillClientArea=")" + c.fills + R"("/></TForm>)");
        showActive(owner);
        EXPECT_EQ(owner.grab().toImage().pixelColor(20, 20), c.shown) << c.transparent << c.fills;
    }
}

TEST_F(Panels, TheGridLeavesOutADirectionWithoutASpacing)
{
    auto& panel = show<TUiCustomPanel>(R"(<TUiCustomPanel name="it" Width="40" Height="40" BorderOuter="fsNone"
        Color="clWhite" GridVisible="True" GridPenColor="clRed" GridPattern="gpSolidLines" GridStepX="0"/>)");
    const QImage image = panel.grab().toImage();
    QList<int> redRows;
    for (int y = 0; y < image.height(); ++y) {
        int red = 0;
        for (int x = 0; x < image.width(); ++x)
            red += image.pixelColor(x, y) == Qt::red;
        if (red > 0)
            redRows << (red == image.width() ? y : -y);
    }
    EXPECT_EQ(redRows, (QList<int>{7, 15, 23, 31, 39}));
}

TEST_F(Panels, OnlyACustomGroupBoxTellsOfItsPainting)
{
    auto& box = show<TUiGroupBox>(R"(<TUiGroupBox name="it" Caption="Group"/>)");
    int paints = 0;
    QObject::connect(&box, &TUiGroupBox::OnPaint, &box, [&] { ++paints; });
    for (const TUiGroupBoxStyle style : {gsStandard, gsCustom, gsTopLine, gsFlat, gsBanner, gsUnderline}) {
        box.SetGroupStyle(style);
        paints = 0;
        box.grab();
        EXPECT_EQ(paints, style == gsCustom ? 1 : 0) << style;
    }
}

TEST_F(Panels, TheThemedGroupFrameStopsRightAtTheCaption)
{
    ASSERT_TRUE(ThemesEnabled());
    // A caption of blanks shows whether the frame runs through it.
    auto& box = show<TUiGroupBox>(R"(<TUiGroupBox name="it" Caption="&amp;    " Width="150" Color="clWhite"/>)");
    const QImage image = box.grab().toImage();
    const int frameTop = TextHeight(box.Font()) / 2 - 1;
    const int captionLeft = 8, captionRight = captionLeft + TextExtent(box.Font(), "    ").width();
    const QColor frame = image.pixelColor(box.Width() - 20, frameTop);
    ASSERT_NE(frame, image.pixelColor(box.Width() - 20, frameTop + 3));
    for (int x = captionLeft - 2; x <= captionRight + 1; ++x)
        EXPECT_EQ(image.pixelColor(x, frameTop) == frame, x < captionLeft || x >= captionRight) << x;
}
