#include "controls/common/UiFrameController.h"
#include "controls/edits/NumberEntry.h"
#include "controls/edits/UiEdit.h"
#include "controls/edits/UiMemo.h"
#include "controls/edits/UiNumericEdit.h"
#include "controls/edits/UiRichEdit.h"
#include "platform/system/NumberText.h"
#include "tests/controls/ControlTest.h"

#include <QClipboard>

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

TEST_F(Edits, AFocusColourEqualToTheColourFollowsIt)
{
    show<TUiEdit>(R"(<TUiEdit name="it"/><TUiEdit name="own" Top="30" FocusColor="clYellow"/>
        <TUiMemo name="memo" Top="60" Height="40"/>)");
    const struct {
        const char* name;
        TColor focusColor;
    } cases[] = {{"it", clLime}, {"own", clYellow}, {"memo", clLime}};
    for (const auto& c : cases) {
        auto& control = *TControl::of(&FindComponent<QWidget>(form, c.name));
        control.SetColor(clLime);
        // The colours of the states are not the control's own.
        control.SetEnabled(false);
        control.SetEnabled(true);
        EXPECT_EQ(control.Widget().property("FocusColor").value<TColor>(), c.focusColor) << c.name;
        EXPECT_EQ(control.Color(), clLime) << c.name;
    }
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
    edit.SetReadOnly(true);
    edit.SetText("xy");
    EXPECT_EQ(edit.Text(), "XY") << "the program's text, also while read-only";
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

TEST_F(Edits, OldFramingPropertiesAreReadAndNeverWritten)
{
    ReadLayout(form, R"(<TForm>
        <TUiEdit name="edit" FrameFlat="True" FrameFlatStyle="fsGroove"/>
        <TUiMemo name="memo" FrameFlat="True" FrameFocusStyle="fsBump"/>
        <TUiRichEdit name="rich" FrameFlat="False" FrameSides="sdLeft"/>
        <TUiFrameController name="frames" FrameFlat="True"/></TForm>)");
    const struct {
        const char* name;
        TFrameStyle style, hotStyle;
        bool hotTrack;
    } cases[] = {{"edit", fsStatus, fsLowered, true},
                 {"memo", fsStatus, fsBump, true},
                 {"rich", fsFlat, fsFlatBold, false},
                 {"frames", fsStatus, fsLowered, true}};
    for (const auto& c : cases) {
        const QObject& framed = *form.findChild<QObject*>(c.name);
        EXPECT_EQ(framed.property("FrameStyle").value<TFrameStyle>(), c.style) << c.name;
        EXPECT_EQ(framed.property("FrameHotStyle").value<TFrameStyle>(), c.hotStyle) << c.name;
        EXPECT_EQ(framed.property("FrameHotTrack").toBool(), c.hotTrack) << c.name;
        EXPECT_EQ(framed.property("FrameVisible").toBool(), c.hotTrack) << c.name;
    }
    EXPECT_EQ(FindComponent<TUiRichEdit>(form, "rich").FrameSides(), TSides(sdLeft));
    EXPECT_FALSE(WriteLayout(form).contains("FrameFlat"));
    EXPECT_FALSE(WriteLayout(form).contains("FrameFocusStyle"));
}

TEST_F(Edits, AnInputMethodAndTheOemConversionAreKeptInTheLayout)
{
    ReadLayout(form, R"(<TForm><TUiEdit name="edit" ImeName="Hangul" OEMConvert="True"/></TForm>)");
    const QByteArray written = WriteLayout(form);
    EXPECT_TRUE(written.contains(R"(ImeName="Hangul")")) << written.constData();
    EXPECT_TRUE(written.contains(R"(OEMConvert="True")")) << written.constData();
}

TEST_F(Edits, WhileReadOnlyNoPasteOrCutChangesTheText)
{
    auto& edit = show<TUiNumericEdit>(R"(<TUiNumericEdit name="it" ReadOnly="True" Value="123"/>)");
    QApplication::clipboard()->setText("45");
    const std::function<void()> ways[] = {
        [] { pressKey(Qt::Key_V, Qt::ControlModifier); },
        [] { pressKey(Qt::Key_Insert, Qt::ShiftModifier); },
        [] { pressKey(Qt::Key_X, Qt::ControlModifier); },
        [] { pressKey(Qt::Key_Delete, Qt::ShiftModifier); },
        [&] { edit.paste(); },
        [&] { edit.cut(); },
        [&] { QMetaObject::invokeMethod(&edit, "paste"); },
        [&] { QMetaObject::invokeMethod(&edit, "cut"); },
        // Qt's own slots, as a caller that knows the edit only as a QLineEdit reaches them.
        [&] { static_cast<QLineEdit&>(edit).paste(); },
        [&] { static_cast<QLineEdit&>(edit).cut(); },
    };
    record(edit, &TUiNumericEdit::OnChange, "change");
    for (int way = 0; way < int(std::size(ways)); ++way) {
        edit.SetText("123");
        edit.selectAll();
        ways[way]();
        EXPECT_EQ(edit.Text(), "123") << way;
    }
    EXPECT_EQ(events, QStringList()) << "nothing changed";
}

TEST(NumberEntry, ReadsTheNumberInAnyText)
{
    const QString point = decimalSeparator();
    const std::pair<QString, long double> cases[] = {{"(1,234)", -1234}, {"1" + point + "5e-3", 1.5e-3L},
                                                     {"12-", -12},       {"-1" + point + "5E-3", -1.5e-3L},
                                                     {"1e5-", 1e5L},     {"", 0},
                                                     {"abc", 0},         {"1" + point + "2" + point + "3", 0},
                                                     {"+5", 5},          {"$ 1,000 ", 1000},
                                                     {"-0", 0},          {"1e99999", 0}};
    for (const auto& [text, value] : cases)
        EXPECT_EQ(parseNumber(text), value) << text.toStdString();
}

TEST(NumberEntry, TakesOnlyKeysThatCanMakeANumber)
{
    const char32_t point = decimalSeparator().unicode();
    const QString decimal = "1" + QString(decimalSeparator()) + "2";
    const struct {
        char32_t key;
        NumberField field;
        bool taken;
    } cases[] = {
        {U'5', {"12", 2, 0, true}, true},      {U'x', {"12", 2, 0, true}, false},
        {U'\r', {"12", 2, 0, true}, false},    {U'\b', {"12", 2, 0, true}, true},
        {U'e', {"12", 2, 0, true}, false},     {U'e', {"12", 2, 0, false}, true},
        {point, {"12", 2, 0, true}, false},    {point, {decimal, 3, 0, false}, false},
        {point, {decimal, 0, 3, false}, true}, {point, {decimal, 2, 1, false}, false},
        {U'-', {"123", 1, 0, true}, false},    {U'-', {"123", 0, 0, true}, true},
        {U'-', {"-123", 0, 0, true}, false},   {U'-', {"-123", 0, 1, true}, true},
        {U'+', {"-123", 0, 4, true}, true},    {U'-', {"123", 1, 0, false}, true},
        {U'7', {"-5", 0, 0, true}, false},     {U'7', {"-5", 0, 0, false}, true},
        {U'7', {"-5", 1, 0, true}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isValidNumberCharacter(c.key, c.field), c.taken)
            << char(c.key) << " into " << c.field.text.toStdString() << " at " << c.field.selectionStart;
    }
}

TEST_F(Edits, MemoPutsTheCaretOnlyWhereTheTextReaches)
{
    auto& memo = show<TUiMemo>(R"(<TUiMemo name="it" Height="40"/>)");
    QStringList lines;
    for (int line = 1; line <= 30; ++line)
        lines << QString("line %1").arg(line, 2, 10, QChar(u'0'));
    memo.SetLines(lines);
    int reports = 0;
    QObject::connect(&memo, &TUiMemo::OnLineColChange, [&](int, int) { ++reports; });
    QScrollBar& bar = *memo.verticalScrollBar();

    memo.SetCaretLine(10);
    EXPECT_EQ(bar.value(), 9);
    memo.SetCaretColumn(9);
    EXPECT_EQ(memo.CaretColumn(), 1);
    memo.SetCaretColumn(8);
    EXPECT_EQ(QPoint(memo.CaretColumn(), memo.CaretLine()), QPoint(8, 10));
    EXPECT_EQ(reports, 2);

    memo.SetCaretLine(99);
    EXPECT_EQ(QPoint(memo.CaretColumn(), memo.CaretLine()), QPoint(8, 30));
    EXPECT_EQ(bar.value(), 9);
    EXPECT_EQ(reports, 2);
}

TEST_F(Edits, NumericEditKeepsTheFocusWhileItsValueIsRefused)
{
    auto& edit = show<TUiNumericEdit>(R"(<TUiNumericEdit name="it" Min="1" Max="65535" BeepOnInvalidKey="False"/>
                                         <TUiEdit name="next" Top="40"/>)");
    edit.selectAll();
    typeText("70000");
    std::pair<long double, long double> told;
    QObject::connect(&edit, &TUiNumericEdit::OnRangeError, [&](long double entered, long double adjusted, bool& fix) {
        told = {entered, adjusted};
        fix = false;
    });
    pressKey(Qt::Key_Tab);
    EXPECT_EQ(told, (std::pair<long double, long double>(70000, 65535)));
    EXPECT_TRUE(edit.hasFocus());
    EXPECT_EQ(edit.Value(), 70000);

    edit.SetMin(0);
    edit.SetMax(0);
    edit.selectAll();
    typeText("-12");
    pressKey(Qt::Key_Tab);
    EXPECT_TRUE(FindComponent<TUiEdit>(form, "next").hasFocus());
    EXPECT_EQ(edit.Text(), "(12)");
}

TEST_F(Edits, AnEmptyNumericEditShowsItsLowestValueOrItsBlankOne)
{
    auto& edit = show<TUiNumericEdit>(R"(<TUiNumericEdit name="it" Min="0.5" Max="9" BlankValue="-1"
        IntegersOnly="False"/>)");
    edit.SetText("");
    edit.SetIntegersOnly(true);
    EXPECT_EQ(edit.Text(), "1") << "taking whole numbers only reads the value";
    edit.SetText("");
    EXPECT_EQ(edit.Value(), 1);
    EXPECT_EQ(edit.Text(), "1");
    edit.SetAllowBlank(true);
    edit.SetText("");
    EXPECT_EQ(edit.Value(), -1);
    EXPECT_EQ(edit.Text(), "");
}

TEST_F(Edits, TheWheelScrollsMemosByTheSystemsNumberOfLines)
{
    ReadLayout(form, R"(<TForm ClientWidth="400" ClientHeight="300"><TUiMemo name="memo" Height="60"/>
                        <TUiRichEdit name="rich" Top="100" Height="60"/></TForm>)");
    showActive(form);
    QApplication::setWheelScrollLines(3);
    QStringList lines;
    for (int line = 1; line <= 50; ++line)
        lines << QString::number(line);
    const auto turned = [](QAbstractScrollArea& editor, int notches) {
        const QPoint at(10, 10);
        QWheelEvent wheel(at, editor.viewport()->mapToGlobal(at), {}, {0, -notches * 120}, Qt::NoButton, {},
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(editor.viewport(), &wheel);
        return editor.verticalScrollBar()->value();
    };
    auto& memo = FindComponent<TUiMemo>(form, "memo");
    memo.SetLines(lines);
    EXPECT_EQ(turned(memo, 3), 9);
    auto& rich = FindComponent<TUiRichEdit>(form, "rich");
    rich.SetLines(lines);
    EXPECT_EQ(turned(rich, 3), 9 * rich.fontMetrics().lineSpacing());
}
