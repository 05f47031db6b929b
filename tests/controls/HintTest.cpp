#include "controls/hints/BalloonShape.h"
#include "controls/hints/UiCustomHintWindow.h"
#include "platform/widgets/graphics/Canvas.h"
#include "platform/widgets/layouts/Layout.h"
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

TEST_F(HintWindows, TheLastWindowMadeKeepsTheShowHintHandler)
{
    auto first = std::make_unique<TUiCustomHintWindow>();
    auto second = std::make_unique<TUiCustomHintWindow>();
    second->SetCaptionWidth(77);
    first.reset();
    const auto& handler = Application().Hints().OnShowHint;
    ASSERT_TRUE(handler);
    QString hint = "Help";
    bool canShow = false;
    THintInfo info;
    handler(hint, canShow, info);
    EXPECT_EQ(info.HintMaxWidth, 77);
    second.reset();
    EXPECT_FALSE(handler);
}

TEST_F(HintWindows, ACaptionSizesTheWindowThroughTheHandlersOfTheWindowAndOfItsComponent)
{
    ReadLayout(form, R"(<TForm><TUiBalloonHints name="balloons" ShowBalloon="False"/></TForm>)");
    auto& balloons = FindComponent<TUiBalloonHints>(form, "balloons");
    TUiCustomHintWindow window;
    window.BindToComponent(balloons);
    window.SetFont({.Size = 14});
    QStringList heard;
    const auto check = [&](THintWindow* sender, const TCanvas& canvas, const QString& hint, const char* name) {
        EXPECT_EQ(sender, &window);
        EXPECT_EQ(canvas.Font, window.Font());
        heard.append(name + (" " + hint));
    };
    // Each of the four handlers leaves its own mark on the size.
    const auto widen = [&](const char* name, int pixels) {
        return
            [&, name, pixels](THintWindow* sender, TCanvas& canvas, TRect& rect, const QString& hint, TUiHintCorner) {
                check(sender, canvas, hint, name);
                rect.Right += pixels;
            };
    };
    const auto heighten = [&](const char* name, int pixels) {
        return
            [&, name, pixels](THintWindow* sender, TCanvas& canvas, QSize& size, const QString& hint, TUiHintCorner) {
                check(sender, canvas, hint, name);
                size.rheight() += pixels;
            };
    };
    QObject::connect(&window, &TUiCustomHintWindow::OnSetHintRect, widen("window rect", 100));
    QObject::connect(&balloons, &TUiBalloonHints::OnSetHintRect, widen("component rect", 20));
    QObject::connect(&window, &TUiCustomHintWindow::OnSetHintWinSize, heighten("window size", 3));
    QObject::connect(&balloons, &TUiBalloonHints::OnSetHintWinSize, heighten("component size", 7));
    window.SetCaption("Wide hint");
    const QSize text = MeasureText(window.Font(), "Wide hint", window.CaptionWidth(), Qt::TextWordWrap);
    EXPECT_EQ(window.size(), QSize(text.width() + 120, text.height() + 10));
    EXPECT_EQ(heard, (QStringList{"window rect Wide hint", "component rect Wide hint", "window size Wide hint",
                                  "component size Wide hint"}));
}

TEST_F(HintWindows, TheBoundWindowTakesEachChangeOfItsComponentAtOnce)
{
    ReadLayout(form, R"(<TForm><TUiBalloonHints name="balloons"/></TForm>)");
    auto& balloons = FindComponent<TUiBalloonHints>(form, "balloons");
    auto window = std::make_unique<TUiCustomHintWindow>();
    window->BindToComponent(balloons);
    balloons.SetAlignment(taCenter);
    balloons.SetCaptionWidth(140);
    balloons.SetCenterThreshold(30);
    balloons.SetColor(clLime);
    balloons.SetCorner(hcLowerLeft);
    balloons.SetFont({.Name = "Liberation Serif", .Size = 12});
    balloons.SetFrameColor(clRed);
    balloons.SetShowBalloon(false);
    EXPECT_EQ(window->Alignment(), taCenter);
    EXPECT_EQ(window->CaptionWidth(), 140);
    EXPECT_EQ(window->CenterThreshold(), 30);
    EXPECT_EQ(window->Color(), clLime);
    EXPECT_EQ(window->Corner(), hcLowerLeft);
    EXPECT_EQ(window->Font(), balloons.Font());
    EXPECT_EQ(window->FrameColor(), clRed);
    EXPECT_FALSE(window->ShowBalloon());

    window.reset();
    balloons.SetColor(clBlue);
    EXPECT_EQ(balloons.Color(), clBlue) << "a window that has gone is no longer told";
}

TEST(BalloonBitmaps, TellOfAChangedPictureOnly)
{
    TUiBalloonBitmaps bitmaps(nullptr);
    int changes = 0;
    QObject::connect(&bitmaps, &TUiBalloonBitmaps::OnChange, [&] { ++changes; });
    const TBitmap red = makeBitmap({4, 3}, clRed);
    bitmaps.SetUpperRight(red);
    bitmaps.SetUpperRight(red);
    bitmaps.SetLowerLeft(makeBitmap({4, 3}, clBlue));
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(bitmaps.Facing(hcUpperRight), red);
    EXPECT_EQ(bitmaps.Facing(hcUpperLeft), red.mirrored(true, false)) << "mirrored from the upper right one";
}

TEST_F(HintWindows, TheBalloonPicturesAreStoredWithTheirComponent)
{
    const TBitmap red = makeBitmap({4, 3}, clRed);
    {
        TForm original;
        ReadLayout(original, R"(<TForm><TUiBalloonHints name="balloons" Bitmaps.TransparentColor="clRed"/></TForm>)");
        FindComponent<TUiBalloonHints>(original, "balloons").Bitmaps()->SetLowerLeft(red);
        ReadLayout(form, WriteLayout(original));
    }
    const TUiBalloonBitmaps& copied = *FindComponent<TUiBalloonHints>(form, "balloons").Bitmaps();
    EXPECT_EQ(copied.TransparentColor(), clRed);
    EXPECT_EQ(copied.LowerLeft().size(), red.size());
    EXPECT_EQ(copied.LowerLeft().pixelColor(3, 2), Qt::red);
    EXPECT_TRUE(copied.UpperRight().isNull());
}
