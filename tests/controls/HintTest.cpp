#include "controls/hints/BalloonShape.h"
#include "controls/hints/UiCustomHintWindow.h"
#include "tests/controls/ControlTest.h"

TEST(BalloonShape, FlipsToStayInTheWorkArea)
{
    const auto workArea = [](QPoint) { return TRect{0, 0, 1000, 800}; };
    const QSize size(100, 50);
    const struct {
        QPoint anchor;
        TUiHintCorner corner, placed;
        QPoint at;
    } cases[] = {
        {{500, 400}, hcUpperRight, hcUpperRight, {490, 350}}, {{500, 20}, hcUpperRight, hcLowerRight, {490, 20}},
        {{950, 400}, hcUpperRight, hcUpperLeft, {849, 350}},  {{500, 790}, hcLowerRight, hcUpperRight, {490, 740}},
        {{5, 400}, hcLowerLeft, hcLowerRight, {6, 400}},      {{500, 790}, hcNone, hcNone, {490, 740}},
    };
    for (const auto& c : cases) {
        TUiHintCorner corner = c.corner;
        EXPECT_EQ(placeBalloon(c.anchor, size, corner, workArea), c.at) << c.corner << " " << c.anchor.x();
        EXPECT_EQ(corner, c.placed) << c.corner << " " << c.anchor.x();
    }
}

using HintWindows = ControlTest;

TEST_F(HintWindows, APlainHintIsAFramedRectangleAtLeast55Wide)
{
    TUiCustomHintWindow window;
    const TRect rect = window.CalcHintRect(100, "A").moved(300, 300);
    window.ActivateHint(rect, "A");
    EXPECT_EQ(window.geometry(), QRect(rect.Left - 12, rect.Top - 2, 55, rect.height() + 4));
    EXPECT_TRUE(window.mask().isEmpty());
}
