#include "controls/common/UiFrameController.h"
#include "controls/edits/UiEdit.h"
#include "controls/edits/UiMemo.h"
#include "controls/edits/UiNumericEdit.h"
#include "platform/system/NumberText.h"
#include "tests/controls/ControlTest.h"

using Edits = ControlTest;

TEST_F(Edits, ColourFollowsFocusReadOnlyAndEnabled)
{
    auto& edit = show<TUiEdit>(R"(<TUiEdit name="first"/><TUiEdit name="it" Top="40" Width="100" Color="clLime"
        FocusColor="clYellow" ReadOnlyColor="clRed" DisabledColor="clBlue" FrameVisible="True"
        FramingPreference="fpCustomFraming" FrameColor="clBlack"/>)");
    EXPECT_EQ(pixel(edit, 50, 0), Qt::black);
    EXPECT_EQ(pixel(edit, 50, 10), Qt::green);
    edit.SetFocus();
    EXPECT_EQ(pixel(edit, 50, 10), Qt::yellow);
    pressKey(Qt::Key_Tab);
    edit.SetReadOnly(true);
    EXPECT_EQ(pixel(edit, 50, 10), Qt::red);
    edit.SetEnabled(false);
    EXPECT_EQ(pixel(edit, 50, 10), Qt::blue);
    edit.SetReadOnly(false);
    edit.SetEnabled(true);
    EXPECT_EQ(pixel(edit, 50, 10), Qt::green);
}

TEST_F(Edits, FrameControllerReachesItsClientsUntilItIsGone)
{
    auto& edit = show<TUiEdit>(R"(<TUiEdit name="it" FrameController="frames"/>
                                  <TUiFrameController name="frames" FrameColor="clRed"/>)");
    std::unique_ptr<TUiFrameController> frames(&FindComponent<TUiFrameController>(form, "frames"));
    EXPECT_EQ(edit.FrameColor(), clRed);
    frames->SetFrameColor(clBlue);
    EXPECT_EQ(edit.FrameColor(), clBlue);
    frames.reset();
    EXPECT_EQ(edit.FrameController(), nullptr);
}

TEST_F(Edits, TypingObeysCaseLengthAndTabOnEnter)
{
    auto& edit = show<TUiEdit>(R"(<TUiEdit name="it" CharCase="ecUpperCase" MaxLength="3" TabOnEnter="True"/>
                                  <TUiEdit name="next" Top="40"/>)");
    typeText("abcd");
    pressKey(Qt::Key_Return);
    EXPECT_EQ(edit.Text(), "ABC");
    EXPECT_TRUE(FindComponent<TUiEdit>(form, "next").hasFocus());
}

TEST_F(Edits, MemoKeepsEveryCharacterAndTellsWhereTheCaretIs)
{
    auto& memo = show<TUiMemo>(R"(<TUiMemo name="it"/>)");
    QPoint caret;
    QObject::connect(&memo, &TUiMemo::OnLineColChange, [&](int line, int column) { caret = {column, line}; });
    typeText("a\u00A0b");
    pressKey(Qt::Key_Return);
    typeText("cd");
    EXPECT_EQ(memo.Text(), "a\u00A0b\r\ncd");
    EXPECT_EQ(caret, QPoint(3, 2));
}

TEST_F(Edits, NumericEditTakesDigitsAndCorrectsItsRangeOnLeaving)
{
    auto& edit = show<TUiNumericEdit>(R"(<TUiNumericEdit name="it" CheckRange="True" Max="5000" Min="1"
        BeepOnInvalidKey="False"/><TUiEdit Top="40"/>)");
    edit.selectAll();
    typeText("8x080");
    EXPECT_EQ(edit.Text(), "8080");
    QObject::connect(&edit, &TUiNumericEdit::OnRangeError,
                     [](long double, long double, bool& autoCorrect) { autoCorrect = true; });
    pressKey(Qt::Key_Tab);
    EXPECT_EQ(edit.IntegerValue(), 5000);
    EXPECT_EQ(edit.Text(), "5,000");
}

TEST(NumberPictures, HaveSectionsGroupingAndLiterals)
{
    const std::tuple<const char*, long double, const char*> cases[] = {{",0;(,0)", 1234567, "1,234,567"},
                                                                       {",0;(,0)", -8080, "(8,080)"},
                                                                       {"0.00", -1.5, "-1.50"},
                                                                       {"#.##", 0.5, ".5"},
                                                                       {"000", 7, "007"},
                                                                       {"0' km';-0;none", 0, "none"},
                                                                       {"0' km'", 12.4, "12 km"}};
    for (const auto& [picture, value, text] : cases)
        EXPECT_EQ(FormatFloat(picture, value), text) << picture;
}
