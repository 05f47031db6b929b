#include "controls/buttons/UiBitBtn.h"
#include "controls/buttons/UiCheckBox.h"
#include "controls/buttons/UiMenuButton.h"
#include "controls/edits/UiEdit.h"
#include "controls/panels/UiCustomPanel.h"
#include "platform/widgets/graphics/Text.h"
#include "tests/controls/ControlTest.h"

using Buttons = ControlTest;

TEST_F(Buttons, CheckBoxCyclesByMouseAndSpace)
{
    auto& box = show<TUiCheckBox>(R"(<TUiCheckBox name="it" Caption="Box" AllowGrayed="True"/>)");
    record(box, &TUiCheckBox::OnClick, "click");
    QSet<TCheckBoxState> seen;
    QTest::mouseClick(&box, Qt::LeftButton);
    seen << box.State();
    pressKey(Qt::Key_Space);
    seen << box.State();
    pressKey(Qt::Key_Space);
    EXPECT_EQ(seen, (QSet{cbChecked, cbGrayed}));
    EXPECT_EQ(box.State(), cbUnchecked);
    EXPECT_EQ(events.size(), 3);
}

TEST_F(Buttons, AReadOnlyCheckBoxChangesOnlyFromTheProgram)
{
    auto& box = show<TUiCheckBox>(R"(<TUiEdit/><TUiCheckBox name="it" Top="30" Caption="&amp;Box" ReadOnly="True"/>)");
    record(box, &TUiCheckBox::OnClick, "click");
    QTest::mouseClick(&box, Qt::LeftButton);
    pressKey(Qt::Key_Space);
    pressKey(Qt::Key_B, Qt::AltModifier);
    EXPECT_EQ(box.State(), cbUnchecked);
    EXPECT_TRUE(events.isEmpty());

    box.SetChecked(true);
    box.SetChecked(true);
    EXPECT_EQ(events, QStringList{"click"}) << "only a change of state clicks";
}

TEST_F(Buttons, EscapeBeforeTheSpaceBarIsReleasedLeavesTheCheckBoxAlone)
{
    auto& box = show<TUiCheckBox>(R"(<TUiCheckBox name="it" Caption="Box"/>)");
    box.SetFocus();
    QTest::keyPress(&box, Qt::Key_Space);
    QTest::keyClick(&box, Qt::Key_Escape);
    QTest::keyRelease(&box, Qt::Key_Space);
    EXPECT_EQ(box.State(), cbUnchecked);
}

TEST_F(Buttons, AThemedCheckBoxWithoutCaptionShowsNoFocus)
{
    // As the settings window has them.
    auto& box = show<TUiCheckBox>(R"(<TUiEdit/><TUiCheckBox name="it" Top="30" Width="19" Height="15"
        HotTrack="True"/>)");
    ASSERT_TRUE(box.UseThemes());
    const QImage unfocused = box.grab().toImage();
    box.SetFocus();
    ASSERT_TRUE(waitUntil([&] { return box.hasFocus(); }));
    EXPECT_EQ(box.grab().toImage(), unfocused);
}

TEST_F(Buttons, ACheckBoxFitsItsGlyphAndCaption)
{
    auto& box = show<TUiCheckBox>(R"(<TUiCheckBox name="it" Left="100" Width="80" Height="40"/>
        <TUiCheckBox name="left" Left="100" Width="80" Alignment="taLeftJustify"/>)");
    EXPECT_EQ(box.Width(), 19);
    EXPECT_GE(box.Height(), 15);
    auto& left = FindComponent<TUiCheckBox>(form, "left");
    left.SetCaption("Left");
    EXPECT_NEAR(left.Width(), TextWidth(left.Font(), "Left") + 2 + 13 + 4, 1);
    EXPECT_EQ(left.BoundsRect().Right, 180) << "the glyph on the right stays where it was";
}

TEST_F(Buttons, AHiddenCheckBoxFitsItsCaptionAsWell)
{
    show<TUiCheckBox>(R"(<TUiCheckBox name="it" Visible="False" Width="80" Caption="Hidden"/>
        <TUiCustomPanel Visible="False"><TUiCheckBox name="inside" Width="80" Caption="Inside"/></TUiCustomPanel>)");
    // One that the program makes, outside any layout, sizes itself once it has its window.
    auto* made = new TUiCheckBox(&form);
    made->setObjectName("made");
    made->SetVisible(false);
    made->SetCaption("Made");
    QCoreApplication::sendPostedEvents();
    for (const char* name : {"it", "inside", "made"}) {
        const auto& box = FindComponent<TUiCheckBox>(form, name);
        EXPECT_NEAR(box.Width(), TextWidth(box.Font(), box.Caption()) + 2 + 13 + 4, 1) << name;
    }
}

TEST_F(Buttons, CheckBoxFallsBackToThePlainImage)
{
    auto& box = show<TUiCheckBox>(R"(<TUiCheckBox name="it" Height="16" Enabled="False" Checked="True"/>
                                     <TImageList name="images" Width="16" Height="16"/>)");
    auto& images = FindComponent<TImageList>(form, "images");
    for (const Qt::GlobalColor color : {Qt::red, Qt::blue}) {
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(color);
        images.Add(image);
    }
    box.SetCustomGlyphImages(&images);
    EXPECT_EQ(pixel(box, 8, 8), Qt::blue);
}

TEST_F(Buttons, AnImageListGoesBeforeTheStripWhileItHoldsImages)
{
    auto& box = show<TUiCheckBox>(R"(<TUiCheckBox name="it"/><TImageList name="images" Width="16" Height="16"/>)");
    auto& images = FindComponent<TImageList>(form, "images");
    QImage strip(9 * 10, 10, QImage::Format_RGB32);
    strip.fill(Qt::red);
    box.SetCustomGlyphs(strip);
    EXPECT_EQ(box.GlyphSize(), QSize(10, 10));
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::blue);
    images.Add(image);
    box.SetCustomGlyphImages(&images);
    EXPECT_EQ(box.GlyphSize(), QSize(16, 16));
    EXPECT_EQ(pixel(box, 5, 5), Qt::blue);

    images.Clear();
    EXPECT_TRUE(box.UseCustomGlyphs());
    EXPECT_EQ(box.GlyphSize(), QSize(10, 10)) << "the strip serves again";
    EXPECT_EQ(pixel(box, 5, 5), Qt::red);
    box.SetCustomGlyphs({});
    EXPECT_FALSE(box.UseCustomGlyphs());
    EXPECT_EQ(box.GlyphSize(), QSize(13, 13));
}

TEST_F(Buttons, AHotImageShowsUnderTheMouseOnlyWithHotTracking)
{
    auto& box = show<TUiCheckBox>(R"(<TUiCheckBox name="it" HotTrack="True"/>
        <TImageList name="images" Width="16" Height="16"/>)");
    auto& images = FindComponent<TImageList>(form, "images");
    for (int index = 0; index < 12; ++index) {
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(QColor(index * 20, 0, 0));
        images.Add(image);
    }
    box.SetCustomGlyphImages(&images);
    QTest::mouseMove(&box, {5, 5});
    EXPECT_EQ(pixel(box, 5, 5), QColor(9 * 20, 0, 0));
    box.SetHotTrack(false);
    EXPECT_EQ(pixel(box, 5, 5), QColor(0, 0, 0));
}

TEST_F(Buttons, OneOfAGroupIsDown)
{
    auto& first = show<TUiButton>(R"(<TUiButton name="it" GroupIndex="1" Down="True"/>
                                     <TUiButton name="second" Top="40" GroupIndex="1"/>)");
    auto& second = FindComponent<TUiButton>(form, "second");
    for (int click = 0; click < 2; ++click) {
        QTest::mouseClick(&second, Qt::LeftButton);
        EXPECT_FALSE(first.Down());
        EXPECT_TRUE(second.Down());
    }
}

TEST_F(Buttons, OnlyAGroupShowsItsLatchedButtonChequered)
{
    show<TUiButton>(R"(<TUiButton name="it" Caption="" ThemeAware="False" GroupIndex="1" Down="True"/>
                       <TUiButton name="themed" Caption="" Top="40" GroupIndex="2" Down="True"/>)");
    const QColor silver = toQColor(clSilver);
    // The classic border stays round the pattern; the themed face is covered to its edges.
    const struct {
        const char* name;
        bool toTheEdge;
    } cases[] = {{"it", false}, {"themed", true}};
    for (const auto& c : cases) {
        auto& button = FindComponent<TUiButton>(form, c.name);
        EXPECT_EQ(pixel(button, 10, 10), silver) << c.name;
        EXPECT_NE(pixel(button, 10, 11), silver) << c.name;
        EXPECT_EQ(pixel(button, 0, 0) == silver, c.toTheEdge) << c.name;
        EXPECT_EQ(pixel(button, button.width() - 1, button.height() - 1) == silver, c.toTheEdge) << c.name;
        button.SetGroupIndex(0);
        ASSERT_TRUE(button.Down());
        EXPECT_NE(pixel(button, 10, 10), silver) << c.name;
    }
}

TEST_F(Buttons, ADisabledButtonHandsTheFocusToItsForm)
{
    show<TUiEdit>(R"(<TUiEdit name="it"/><TUiButton name="button" Top="30"/><TUiCheckBox name="box" Top="60"
                     Caption="Box"/><TUiEdit name="next" Top="90"/>)");
    for (const char* name : {"button", "box"}) {
        TControl& button = *TControl::of(&FindComponent<QWidget>(form, name));
        button.SetFocus();
        ASSERT_TRUE(waitUntil([&] { return form.ActiveControl() == &button.Widget(); })) << name;
        button.SetEnabled(false);
        EXPECT_EQ(form.ActiveControl(), nullptr) << name;
        EXPECT_TRUE(form.isActiveWindow()) << name;
    }

    // Also while another window is the active one.
    TControl& button = *TControl::of(&FindComponent<QWidget>(form, "button"));
    button.SetEnabled(true);
    button.SetFocus();
    ASSERT_TRUE(waitUntil([&] { return form.ActiveControl() == &button.Widget(); }));
    showActive(Application().CreateForm<TForm>());
    ASSERT_FALSE(form.isActiveWindow());
    button.SetEnabled(false);
    EXPECT_EQ(form.ActiveControl(), nullptr);
}

TEST_F(Buttons, AGlyphHasAsManyCellsAsSquaresFitInIt)
{
    auto& button = show<TUiBitBtn>(R"(<TUiBitBtn name="it" NumGlyphs="3"/>)");
    const struct {
        int width;
        int cells;
    } cases[] = {{30, 3}, {64, 4}, {80, 1}, {32, 2}, {16, 1}};
    for (const auto& c : cases) {
        QImage glyph(c.width, 16, QImage::Format_RGB32);
        glyph.fill(Qt::red);
        button.SetGlyph(glyph);
        EXPECT_EQ(button.NumGlyphs(), c.cells) << c.width;
    }
}

TEST_F(Buttons, AKindLastsWhileItsRoleDoes)
{
    auto& button = show<TUiBitBtn>(R"(<TUiBitBtn name="it" Kind="bkOK"/>)");
    EXPECT_TRUE(button.Default());
    EXPECT_FALSE(button.Cancel());
    EXPECT_EQ(button.ModalResult(), mrOk);
    EXPECT_EQ(button.NumGlyphs(), 2);
    EXPECT_EQ(WriteLayout(form).count("Glyph="), 0);

    button.SetDefault(false);
    EXPECT_EQ(button.Kind(), bkCustom);
    const QByteArray stored = WriteLayout(form);
    for (const char* name : {"Glyph=", "NumGlyphs=", "ModalResult=", "Caption="})
        EXPECT_TRUE(stored.contains(name)) << name;
}

TEST_F(Buttons, AButtonClicksOnlyWhenReleasedOverIt)
{
    // A menu button without a menu to drop is a plain button.
    show<TUiButton>(R"(<TUiButton name="it" Width="80" Height="25"/>
                       <TUiMenuButton name="menu" Top="30" Width="80" Height="25"/>)");
    for (const char* name : {"it", "menu"}) {
        auto& button = FindComponent<TUiButton>(form, name);
        events.clear();
        record(button, &TUiButton::OnClick, "click");
        record(button, &TUiButton::OnMouseUp, "up");
        const QPoint inside(40, 12), outside(120, 12);
        QTest::mousePress(&button, Qt::LeftButton, {}, inside);
        QTest::mouseMove(&button, outside);
        QTest::mouseRelease(&button, Qt::LeftButton, {}, outside);
        EXPECT_EQ(events, QStringList{"up"}) << name;
        QTest::mousePress(&button, Qt::LeftButton, {}, inside);
        QTest::mouseMove(&button, outside);
        QTest::mouseMove(&button, inside + QPoint(1, 0));
        EXPECT_EQ(events, QStringList{"up"}) << name << ": pressing clicks nothing yet";
        QTest::mouseRelease(&button, Qt::LeftButton, {}, inside + QPoint(1, 0));
        EXPECT_EQ(events, (QStringList{"up", "up", "click"})) << name;
    }
}

TEST_F(Buttons, OnlyAGroupLatchesAndOnlyWithAllUpItLetsGo)
{
    const struct {
        int group;
        bool allowAllUp;
        bool downAfterSecondClick;
    } cases[] = {
        {0, false, false},
        {1, false, true},
        {1, true, false},
    };
    for (const auto& c : cases) {
        TUiButton button(&form);
        button.SetParent(&form);
        button.SetGroupIndex(c.group);
        button.SetAllowAllUp(c.allowAllUp);
        button.SetDown(true);
        EXPECT_EQ(button.Down(), c.group != 0);
        QTest::mouseClick(&button, Qt::LeftButton);
        EXPECT_EQ(button.Down(), c.downAfterSecondClick) << c.group << c.allowAllUp;
    }
}

TEST_F(Buttons, ThePressThatClosesTheMenuDoesNotOpenItAgain)
{
    auto& button = show<TUiMenuButton>(R"(<TUiMenuButton name="it"/><TPopupMenu name="menu">
        <TMenuItem Caption="One"/></TPopupMenu>)");
    button.SetDropDownMenu(&FindComponent<TPopupMenu>(form, "menu"));
    record(button, &TUiMenuButton::OnClick, "click");
    int drops = 0;
    QObject::connect(&button, &TUiMenuButton::OnDropDown, &button, [&](TPopupMenu* menu) {
        ++drops;
        QTimer::singleShot(0, menu, &QMenu::close);
    });
    const int dropsAfterPress[] = {1, 1, 2};
    for (const int expected : dropsAfterPress) {
        QTest::mouseClick(&button, Qt::LeftButton);
        EXPECT_EQ(drops, expected);
    }
    QTest::keyClick(&button, Qt::Key_F4);
    EXPECT_EQ(drops, 3);
    EXPECT_TRUE(events.isEmpty()) << "a menu button with a menu only drops it";
}

TEST_F(Buttons, KindsAnswerEnterAndEscape)
{
    auto& ok = show<TUiBitBtn>(R"(<TUiEdit/><TUiBitBtn name="it" Top="30" Kind="bkOK"/>
                                  <TUiBitBtn name="cancel" Top="60" Kind="bkCancel"/>)");
    EXPECT_EQ(ok.Caption(), "OK");
    record(ok, &TUiBitBtn::OnClick, "ok");
    record(FindComponent<TUiBitBtn>(form, "cancel"), &TUiBitBtn::OnClick, "cancel");
    pressKey(Qt::Key_Return);
    pressKey(Qt::Key_Escape);
    EXPECT_EQ(events, (QStringList{"ok", "cancel"}));
    for (const Qt::KeyboardModifier held : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
        pressKey(Qt::Key_Return, held);
        pressKey(Qt::Key_Escape, held);
    }
    EXPECT_EQ(events.size(), 2) << "not with a modifier held";
}

TEST_F(Buttons, AMenuButtonLooksPressedWhileItsMenuIsOpen)
{
    if (QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "The off-screen platform gives no focus back when a menu closes.";
    show<TUiMenuButton>(R"(<TUiMenuButton name="it" Caption="Add" HotTrack="True"/>
        <TUiMenuButton name="classic" Caption="Add" Top="30" ThemeAware="False"/>
        <TUiMenuButton name="themed" Caption="Add" Top="60"/>
        <TPopupMenu name="menu"><TMenuItem Caption="Outbox"/></TPopupMenu>)");
    auto& menu = FindComponent<TPopupMenu>(form, "menu");
    for (const char* name : {"it", "classic", "themed"}) {
        auto& button = FindComponent<TUiMenuButton>(form, name);
        button.SetFocus();
        ASSERT_TRUE(waitUntil([&] { return button.hasFocus(); })) << name;
        const QImage up = button.grab().toImage();
        QTest::mousePress(&button, Qt::LeftButton, {}, {30, 12});
        const QImage pressed = button.grab().toImage();
        QTest::mouseRelease(&button, Qt::LeftButton, {}, {30, 12});

        QImage open;
        button.SetDropDownMenu(&menu);
        const auto opened = QObject::connect(&button, &TUiMenuButton::OnDropDown, &menu, [&] {
            QTimer::singleShot(0, &menu, [&] {
                EXPECT_TRUE(waitUntil([&] { return menu.isVisible(); }));
                open = button.grab().toImage();
                menu.close();
            });
        });
        QTest::mouseClick(&button, Qt::LeftButton, {}, {30, 12});
        QObject::disconnect(opened);
        EXPECT_NE(open, up) << name;
        EXPECT_EQ(open, pressed) << name;
    }
}

TEST_F(Buttons, AMenuButtonNearTheRightEdgeOfTheScreenEndsItsMenuWhereItEnds)
{
    auto& button = show<TUiMenuButton>(R"(<TUiMenuButton name="it" Caption="Add"/>
        <TPopupMenu name="menu"><TMenuItem Caption="Outbox"/><TMenuItem Caption="A gateway with a long name"/>
        </TPopupMenu>)");
    button.SetDropDownMenu(&FindComponent<TPopupMenu>(form, "menu"));
    // Where the button is as the menu drops, and where the menu opens.
    QRect own, opened;
    QObject::connect(&button, &TUiMenuButton::OnDropDown, &button, [&](TPopupMenu* menu) {
        own = QRect(button.mapToGlobal(QPoint()), button.size());
        QTimer::singleShot(0, menu, [&, menu] {
            EXPECT_TRUE(waitUntil([&] { return menu->isVisible(); }));
            opened = menu->geometry();
            menu->close();
        });
    });
    const int screenRight = button.screen()->availableGeometry().right();
    for (const int room : {10, 400}) {
        const QPoint from = button.mapToGlobal(QPoint(button.width() - 1, 0));
        form.move(form.pos() + QPoint(screenRight - room - from.x(), 0));
        ASSERT_TRUE(
            waitUntil([&] { return button.mapToGlobal(QPoint(button.width() - 1, 0)).x() == screenRight - room; }));
        QTest::keyClick(&button, Qt::Key_F4);
        ASSERT_EQ(own.right(), screenRight - room);
        if (room < opened.width())
            EXPECT_EQ(opened.right(), own.right()) << "the menu ends where the button ends";
        else
            EXPECT_EQ(opened.left(), own.left()) << "the menu begins where the button begins";
        EXPECT_EQ(opened.top(), own.bottom() + 1);
    }
}
