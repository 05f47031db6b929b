#include "controls/common/UiColors.h"
#include "controls/common/UiSchemes.h"
#include "controls/common/UiServices.h"
#include "controls/drawing/UiBars.h"
#include "controls/drawing/UiBitmaps.h"
#include "controls/drawing/UiBorders.h"
#include "controls/drawing/UiGlyphs.h"
#include "controls/drawing/UiGradients.h"
#include "controls/menus/UiMenuController.h"
#include "platform/system/SystemFacts.h"
#include "platform/widgets/controls/CustomControl.h"
#include "platform/widgets/graphics/Canvas.h"
#include "platform/widgets/menus/Menu.h"
#include "tests/controls/ControlTest.h"

namespace {

QImage painted(QSize size, const std::function<void(TCanvas&)>& paint)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::green);
    TCanvas canvas(&image);
    paint(canvas);
    return image.copy();
}

QRegion changedPixels(const QImage& image)
{
    QRegion changed;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            changed += image.pixelColor(x, y) == Qt::green ? QRect() : QRect(x, y, 1, 1);
    }
    return changed;
}

} // namespace

TEST(Gradients, PaintExactlyTheirBoundsAtEverySize)
{
    for (int direction = gdDiagonalUp; direction <= gdBigSquareBox; ++direction) {
        for (const int width : {1, 2, 3, 4, 7, 20, 33}) {
            for (const int height : {1, 2, 3, 4, 7, 20, 33}) {
                const QImage image = painted({width + 6, height + 4}, [&](TCanvas& canvas) {
                    DrawGradientRect(canvas, TRect::fromSize(3, 2, width, height), TGradientDirection(direction), clRed,
                                     clBlue);
                });
                ASSERT_TRUE(changedPixels(image) == QRegion(3, 2, width, height))
                    << "direction " << direction << ", " << width << " x " << height;
            }
        }
    }
}

TEST(Bitmaps, AreFlippedAndBlittedAtTheOriginWithoutTheirTransparentColour)
{
    TBitmap bitmap = makeBitmap({2, 2}, clRed);
    bitmap.setPixelColor(1, 0, Qt::white);
    bitmap.setPixelColor(0, 1, Qt::blue);
    FlipBitmapVertically(bitmap);
    EXPECT_EQ(bitmap.pixelColor(0, 0), Qt::blue);
    EXPECT_EQ(bitmap.pixelColor(1, 1), Qt::white);

    // The top row, red and white, twice as large: the destination gives only the size.
    const QImage image = painted({6, 3}, [&](TCanvas& canvas) {
        BlitTransparentScaled(canvas, bitmap, TRect::fromSize(3, 1, 4, 2), TRect::fromSize(0, 1, 2, 1), clWhite);
    });
    EXPECT_EQ(changedPixels(image), QRegion(0, 0, 2, 2));
    EXPECT_EQ(image.pixelColor(1, 1), Qt::red);
}

TEST(Bitmaps, TheParentsBackgroundIsCopiedFromUnderTheControl)
{
    // Red to the left of x = 10, blue from there on.
    class Halves : public TCustomControl {
        void Paint(TCanvas& canvas) override
        {
            canvas.FillRect(TRect(0, 0, 10, Height()), clRed);
            canvas.FillRect(TRect(10, 0, Width(), Height()), clBlue);
        }
    } parent;
    parent.resize(20, 10);
    TCustomControl child;
    child.SetParent(&parent);
    child.SetBounds(TRect::fromSize(8, 2, 4, 4));

    const QImage image = painted({4, 4}, [&](TCanvas& canvas) { CopyParentBackground(child, canvas, false); });
    EXPECT_EQ(image.pixelColor(1, 1), Qt::red);
    EXPECT_EQ(image.pixelColor(2, 1), Qt::blue);
}

TEST(Bars, MoreThanAllIsAFullBar)
{
    for (const TBarStyle style : {bsTraditional, bsLED, bsGradient}) {
        for (const TOrientation orientation : {orHorizontal, orVertical}) {
            const auto bar = [&](int percent) {
                return painted({140, 140}, [&](TCanvas& canvas) {
                    DrawBar(canvas, {20, 20, 120, 120}, style, {.orientation = orientation, .percent = percent});
                });
            };
            EXPECT_TRUE(bar(130) == bar(100)) << style;
            EXPECT_TRUE(bar(50) != bar(100)) << style;
        }
    }
}

TEST(Borders, DrawEachStyleInItsColours)
{
    // Across the middle row of a 10 pixel square: the outer and inner ring on the left, the same on the right.
    struct Row {
        TColor outerLeft, innerLeft, innerRight, outerRight;
    };
    const TColor face = RGB(100, 150, 200);
    const TColor d50 = DarkenColor(face, 50), d100 = DarkenColor(face, 100);
    const TColor l50 = LightenColor(face, 50), l100 = LightenColor(face, 100);
    const TColor s = clBtnShadow, h = clBtnHighlight, k = cl3DDkShadow, l = cl3DLight, t = clBtnText;
    const TColor none = clNone;
    const struct {
        TFrameStyle style;
        Row styled, tinted;
        int width;
    } cases[] = {
        {fsNone, {none, none, none, none}, {none, none, none, none}, 0},
        {fsFlat, {k, none, none, k}, {d50, none, none, d50}, 1},
        {fsGroove, {s, h, s, h}, {d50, l100, d50, l100}, 2},
        {fsBump, {h, s, h, s}, {l100, d50, l100, d50}, 2},
        {fsLowered, {s, k, l, h}, {d50, d100, l50, l100}, 2},
        {fsButtonDown, {t, s, s, t}, {d100, d50, d50, d100}, 2},
        {fsRaised, {l, h, s, k}, {l50, l100, d50, d100}, 2},
        {fsButtonUp, {h, l, s, k}, {l100, LightenColor(face, 40), d50, d100}, 2},
        {fsStatus, {s, none, none, h}, {d50, none, none, l100}, 1},
        {fsPopup, {h, none, none, s}, {l100, none, none, d50}, 1},
        {fsFlatBold, {s, s, s, s}, {d50, d50, d50, d50}, 2},
    };
    const TRect bounds{0, 0, 10, 10};
    for (const auto& c : cases) {
        for (const bool tinted : {false, true}) {
            TRect inside;
            const QImage image = painted({10, 10}, [&](TCanvas& canvas) {
                inside = tinted ? DrawTintedBorderSides(canvas, bounds, face, c.style, allSides)
                                : DrawStyledBorderSides(canvas, bounds, c.style, allSides);
            });
            const Row& row = tinted ? c.tinted : c.styled;
            const std::pair<int, TColor> expected[] = {
                {0, row.outerLeft}, {1, row.innerLeft}, {8, row.innerRight}, {9, row.outerRight}};
            for (const auto& [x, color] : expected) {
                EXPECT_EQ(image.pixelColor(x, 5), color == clNone ? QColor(Qt::green) : toQColor(color))
                    << c.style << (tinted ? " tinted" : " styled") << " at " << x;
            }
            EXPECT_EQ(inside, bounds.inflated(-c.width)) << c.style;

            const QImage untouched = painted({10, 10}, [&](TCanvas& canvas) {
                inside = tinted ? DrawTintedBorderSides(canvas, bounds, face, c.style, {})
                                : DrawStyledBorderSides(canvas, bounds, c.style, {});
            });
            EXPECT_TRUE(changedPixels(untouched).isEmpty()) << c.style << " without sides";
            EXPECT_EQ(inside, bounds) << c.style << " without sides";
        }
    }
}

TEST(Borders, AnEtchedBorderOnSomeSidesTurnsItsCorners)
{
    // A groove's dark line (shadow) lies outside its light one; where a side is missing, their ends turn the corner.
    const TColor dark = clBtnShadow, light = clBtnHighlight;
    const struct {
        TSides sides;
        QPoint at;
        TColor color;
    } cases[] = {
        {sdLeft | sdTop, {9, 0}, dark},
        {sdLeft | sdTop, {0, 9}, dark},
        {sdLeft | sdTop, {1, 1}, light},
        {sdLeft | sdTop, {9, 1}, light},
        {sdLeft | sdTop, {5, 2}, clNone},
        {sdLeft, {1, 0}, light},
        {sdLeft, {0, 9}, dark},
        {sdTop, {0, 1}, light},
        {sdTop, {9, 0}, dark},
        {sdRight | sdBottom, {9, 0}, light},
        {sdRight | sdBottom, {0, 9}, light},
        {sdRight, {8, 9}, dark},
        {sdBottom, {9, 8}, dark},
    };
    const TRect bounds{0, 0, 10, 10};
    for (const auto& c : cases) {
        const QImage image = painted({10, 10}, [&](TCanvas& canvas) {
            EXPECT_EQ(DrawStyledBorderSides(canvas, bounds, fsGroove, c.sides), ShrinkSides(bounds, 2, c.sides));
        });
        const QColor expected = c.color == clNone ? QColor(Qt::green) : toQColor(c.color);
        EXPECT_EQ(image.pixelColor(c.at), expected) << int(c.sides) << " at " << c.at.x() << ", " << c.at.y();
    }
}

TEST(Borders, NoColourDrawsNoLineButTakesItsRoom)
{
    const QImage image = painted({10, 10}, [&](TCanvas& canvas) {
        EXPECT_EQ(DrawEdgeLines(canvas, {0, 0, 10, 10}, clNone, clNone, allSides), TRect(1, 1, 9, 9));
        EXPECT_EQ(DrawEdgeLines(canvas, {0, 0, 10, 10}, clNone, clRed, sdLeft | sdRight), TRect(1, 0, 9, 10));
    });
    EXPECT_EQ(changedPixels(image), QRegion(9, 0, 1, 10));
}

TEST(Glyphs, ArrowsAndCrossesTakeTheirColourFromTheirState)
{
    const struct {
        const char* what;
        bool enabled;
        TColor face;
        TColor glyph;
    } cases[] = {
        {"disabled", false, clWhite, clBtnShadow},
        {"on a light face", true, clWhite, clBlack},
        {"on a dark face", true, RGB(20, 20, 20), cl3DDkShadow},
    };
    const std::function<void(TCanvas&, const TRect&, bool, TColor)> glyphs[] = {
        [](TCanvas& canvas, const TRect& r, bool enabled, TColor face) {
            DrawComboArrow(canvas, r, false, enabled, face);
        },
        [](TCanvas& canvas, const TRect& r, bool enabled, TColor face) {
            DrawScrollArrow(canvas, r, false, TArrowDirection::Left, enabled, face);
        },
    };
    for (const auto& c : cases) {
        for (const auto& glyph : glyphs) {
            const QImage image = painted({16, 16}, [&](TCanvas& canvas) {
                glyph(canvas, {0, 0, 16, 16}, c.enabled, c.face);
            });
            QSet<QRgb> colors;
            for (const QRect& pixel : changedPixels(image))
                colors.insert(image.pixel(pixel.topLeft()));
            EXPECT_EQ(colors, QSet<QRgb>{toQColor(c.glyph).rgb()}) << c.what;
        }
    }
    // A close glyph stands on a white face.
    for (const bool enabled : {true, false}) {
        const QImage image = painted({16, 16}, [&](TCanvas& canvas) {
            DrawCloseGlyph(canvas, {0, 0, 16, 16}, false, enabled);
        });
        EXPECT_EQ(image.pixelColor(8, 7), toQColor(enabled ? clBlack : clBtnShadow)) << enabled;
    }
}

TEST(Glyphs, ACheckBoxFillsAndTicksByItsState)
{
    const TCheckGlyphLook plain{.frameColor = clNavy,
                                .tickColor = clRed,
                                .fillColor = clWhite,
                                .focusColor = clYellow,
                                .disabledColor = clSilver,
                                .hotColors = {clAqua, clTeal},
                                .readOnlyColor = clLime};
    const auto with = [&](auto change) {
        TCheckGlyphLook look = plain;
        look.state = Qt::Checked;
        change(look);
        return look;
    };
    const struct {
        const char* what;
        TCheckGlyphLook look;
        TColor frame, fill, tick;
    } cases[] = {
        {"plain", with([](auto&) {}), clNavy, clWhite, clRed},
        {"focused", with([](auto& l) { l.focused = true; }), clNavy, clYellow, clRed},
        {"read-only", with([](auto& l) { l.readOnly = true; }), clNavy, clLime, clRed},
        {"read-only, focused", with([](auto& l) { l.readOnly = l.focused = true; }), clNavy, clYellow, clRed},
        {"read-only, keeping its colour on focus",
         with([](auto& l) { l.readOnly = l.focused = l.readOnlyColorOnFocus = true; }), clNavy, clLime, clRed},
        {"down", with([](auto& l) { l.drawState = TCheckDrawState::Down; }), clNavy, DarkenColor(clYellow, 20), clRed},
        {"disabled", with([](auto& l) { l.drawState = TCheckDrawState::Disabled; }), clNavy, clSilver, clBtnShadow},
        {"hot, framed", with([](auto& l) { l.drawState = TCheckDrawState::Hot, l.hotTrackStyle = htsFrame; }), clTeal,
         clWhite, clRed},
    };
    for (const auto& c : cases) {
        const QImage image = painted({13, 13}, [&](TCanvas& canvas) {
            DrawCheckGlyph(canvas, {0, 0, 13, 13}, c.look);
        });
        EXPECT_EQ(image.pixelColor(0, 0), toQColor(c.frame)) << c.what;
        EXPECT_EQ(image.pixelColor(3, 3), toQColor(c.fill)) << c.what;
        EXPECT_EQ(image.pixelColor(3, 5), toQColor(c.tick)) << c.what;
    }
}

TEST(Bars, SegmentsShareTheLengthAndLightByThePercentage)
{
    const struct {
        int length, segments, percent;
        int lit, width;
    } cases[] = {
        // Up to 80 pixels hold at most ten segments.
        {60, 20, 55, 5, 6},
        {80, 20, 100, 10, 8},
        {200, 20, 100, 20, 10},
        {200, 20, 0, 0, 10},
        {200, 15, 100, 15, 13},
        {100, 7, 50, 3, 14},
        // Room left for two more segments gets them.
        {90, 20, 100, 22, 4},
    };
    for (const auto& c : cases) {
        const QImage image = painted({c.length, 10}, [&](TCanvas& canvas) {
            DrawSegmentBar(canvas, {0, 0, c.length, 10},
                           {.percent = c.percent, .barColor = clRed, .backColor = clBlue, .numSegments = c.segments});
        });
        QList<int> runs;
        for (int x = 0; x < c.length; ++x) {
            const bool lit = image.pixelColor(x, 5) == Qt::red;
            if (lit && (x == 0 || image.pixelColor(x - 1, 5) != Qt::red))
                runs.append(0);
            if (lit)
                ++runs.last();
        }
        EXPECT_EQ(runs.size(), c.lit) << c.length << " / " << c.segments;
        for (const int run : runs)
            EXPECT_EQ(run, c.width - 2) << c.length << " / " << c.segments << ": one pixel apart";
    }
}

TEST(Glyphs, AHotRingNeedsAFullColourScreen)
{
    const QScopeGuard restore([] { FullColorDisplay = true; });
    for (const bool fullColor : {true, false}) {
        FullColorDisplay = fullColor;
        const QImage image = painted({10, 10}, [](TCanvas& canvas) {
            DrawHotRing(canvas, {0, 0, 10, 10}, gdHorizontalEnd, {clRed, clBlue});
        });
        const QRegion ring = fullColor ? QRegion(0, 0, 10, 10) - QRegion(2, 2, 6, 6) : QRegion();
        EXPECT_TRUE(changedPixels(image).xored(ring).isEmpty()) << fullColor;
    }
}

using MenuController = ControlTest;

TEST_F(MenuController, ReadsTheColoursOfItsOldLayouts)
{
    ReadLayout(form, R"(<TForm><TUiMenuController name="menus" GradientColorStart="clRed" GradientColorStop="0x00FF0000"
        FrameColor="255" GradientColorDefault="True" ThemeAware="False"/></TForm>)");
    const auto& menus = FindComponent<TUiMenuController>(form, "menus");
    EXPECT_EQ(menus.SelectionColorStart(), clRed);
    EXPECT_EQ(menus.SelectionColorStop(), clBlue);
    EXPECT_EQ(menus.SelectionFrameColor(), TColor(255));
    const QByteArray written = WriteLayout(form);
    EXPECT_TRUE(written.contains(R"(SelectionColorStart="clRed")")) << written.toStdString();
    for (const char* old :
         {" GradientColorStart=", " GradientColorStop=", " GradientColorDefault=", " FrameColor=", " ThemeAware="})
        EXPECT_FALSE(written.contains(old)) << old;
}

TEST_F(MenuController, HooksTheItemsOfItsFormWhileTheyAreInAMenu)
{
    ReadLayout(form, R"(<TForm><TMainMenu name="bar"><TMenuItem name="file" Caption="File">
            <TMenuItem name="open" Caption="Open"/></TMenuItem></TMainMenu>
        <TPopupMenu name="popup"><TMenuItem name="copy" Caption="Copy"/><TMenuItem name="line" Caption="-"/>
            <TMenuItem name="own" Caption="Own"/></TPopupMenu></TForm>)");
    const auto item = [&](const char* name) -> TMenuItem& { return FindComponent<TMenuItem>(form, name); };
    const auto hooked = [](const TMenuItem& each) { return bool(each.OnMeasureItem) && bool(each.OnAdvancedDrawItem); };
    // One that draws itself is left to do so.
    item("own").OnAdvancedDrawItem = [](TMenuItem&, TCanvas&, const TRect&, TOwnerDrawState) {};
    auto* menus = new TUiMenuController(&form);
    menus->BeginLoading();
    menus->EndLoading();
    for (const char* name : {"file", "open", "copy", "line"})
        EXPECT_TRUE(hooked(item(name))) << name;
    EXPECT_FALSE(item("own").OnMeasureItem);

    const std::unique_ptr<TMenuItem> file(&item("file"));
    auto* later = new TMenuItem(file.get());
    EXPECT_TRUE(hooked(*later));
    file->setParent(nullptr);
    for (const TMenuItem* gone : {file.get(), later})
        EXPECT_FALSE(gone->OnMeasureItem || gone->OnAdvancedDrawItem) << "taken out with its menu";
    EXPECT_FALSE(FindComponent<TMainMenu>(form, "bar").actions().contains(file.get()));

    delete menus;
    EXPECT_FALSE(item("copy").OnMeasureItem || item("copy").OnAdvancedDrawItem);
    EXPECT_TRUE(item("own").OnAdvancedDrawItem);
}

TEST_F(MenuController, OnlyItemsOutsideAMenuBarGetRoomForTheIconBar)
{
    ReadLayout(form, R"(<TForm><TUiMenuController/><TImageList name="icons" Width="20" Height="18"/>
        <TMainMenu name="bar"><TMenuItem name="file" Caption="File"><TMenuItem name="open" Caption="Open">
            <TMenuItem name="recent" Caption="Recent"/></TMenuItem></TMenuItem></TMainMenu>
        <TPopupMenu><TMenuItem name="copy" Caption="Copy"/><TMenuItem name="line" Caption="-"/></TPopupMenu>
        <TPopupMenu Images="icons"><TMenuItem name="pictured" Caption="Pictured"/></TPopupMenu></TForm>)");
    const struct {
        const char* name;
        QSize measured;
    } cases[] = {{"file", {50, 22}}, {"open", {50, 22}}, {"recent", {50, 22}},
                 {"copy", {81, 22}}, {"line", {81, 3}},  {"pictured", {50, 24}}};
    for (const auto& c : cases) {
        TMenuItem& item = FindComponent<TMenuItem>(form, c.name);
        QSize size(50, 10);
        item.OnMeasureItem(item, size);
        EXPECT_EQ(size, c.measured) << c.name;
    }
}

TEST(MenuControllers, HideTheAcceleratorsWhenTheDesktopMaskSaysSo)
{
    const struct {
        int major;
        QByteArray mask;
        bool hidden;
    } cases[] = {
        {5, QByteArray("\x00\x3E\x07\x80", 4), true},
        {5, QByteArray("\xDF\x3E\x07\x80", 4), true},
        {5, QByteArray("\x20\x3E\x07\x80", 4), false},
        {5, QByteArray("\xFF\x3E\x07\x80", 4), false},
        {5, QByteArray(8, '\0'), false},
        {5, QByteArray(3, '\0'), false},
        {5, {}, false},
        {6, QByteArray(8, '\0'), true},
        {6, QByteArray("\x20\0\0\0\0\0\0\0", 8), false},
        {6, QByteArray(4, '\0'), false},
    };
    for (const auto& c : cases) {
        systemFacts().majorVersion = c.major;
        systemFacts().minorVersion = c.major == 5 ? 1 : 0;
        systemFacts().registry[R"(\Control Panel\Desktop\UserPreferencesMask)"] = c.mask;
        EXPECT_EQ(TUiMenuController::AcceleratorsHidden(), c.hidden) << c.major << " " << c.mask.toHex().toStdString();
    }
}

TEST(Services, StripAcceleratorsKeepsOneOfTwoAmpersands)
{
    const std::pair<const char*, const char*> cases[] = {{"&Open", "Open"}, {"Save && quit", "Save & quit"},
                                                         {"a&&&b", "a&&b"}, {"end&&", "end&&"},
                                                         {"end&", "end&"},  {"", ""}};
    for (const auto& [text, stripped] : cases)
        EXPECT_EQ(StripAccelerators(text), stripped) << text;
}

TEST(Services, VersionTestsCompareMajorAndMinorEachOnItsOwn)
{
    const struct {
        int major, minor, index;
        bool holds;
    } cases[] = {{5, 1, 5, true},  {6, 0, 5, false}, {6, 0, 7, true},
                 {5, 1, 7, false}, {5, 0, 4, true},  {4, 10, 2, true}};
    for (const auto& c : cases) {
        systemFacts().majorVersion = c.major;
        systemFacts().minorVersion = c.minor;
        EXPECT_EQ(IsWindowsVersion(c.index), c.holds) << c.major << '.' << c.minor << " against " << c.index;
    }
}
