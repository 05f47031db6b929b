#include "controls/edits/UiNumericEdit.h"
#include "controls/hints/UiBalloonHints.h"
#include "controls/popups/UiCalculator.h"
#include "platform/widgets/forms/Application.h"
#include "tests/controls/ControlTest.h"

using Popups = ControlTest;

TEST_F(Popups, CalculatorWorksLeftToRight)
{
    auto& calculator = show<TUiCalculator>(R"(<TUiCalculator name="it" TabStop="True"/>)");
    calculator.SetFocus();
    const std::pair<const char*, long double> cases[] = {
        {"2+3*4=", 20}, {"2+3=4*2=", 8}, {"2+3=*2=", 10}, {"1.5-4=", -2.5}, {"9/2=", 4.5}};
    for (const auto& [keys, result] : cases) {
        QTest::mouseClick(&calculator, Qt::LeftButton, {},
                          calculator.AreaRect(TUiCalculator::Clear).toQRect().center());
        typeText(keys);
        EXPECT_EQ(calculator.Result(), result) << keys;
    }
}

TEST_F(Popups, NumericEditTakesTheNumberSetInItsCalculator)
{
    auto& edit = show<TUiNumericEdit>(R"(<TUiNumericEdit name="it" CalculatorVisible="True" Value="7"/>)");
    record(edit, &TUiNumericEdit::OnDropDown, "down");
    record(edit, &TUiNumericEdit::OnCloseUp, "up");
    QTimer user;
    user.callOnTimeout([&] {
        const QWidget* popup = QApplication::activePopupWidget();
        if (!popup)
            return;
        user.stop();
        auto* calculator = popup->findChild<TUiCalculator*>();
        for (const int area : {4, 2, int(TUiCalculator::Set)})
            QTest::mouseClick(calculator, Qt::LeftButton, {}, calculator->AreaRect(area).toQRect().center());
    });
    user.start(1);
    pressKey(Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(edit.IntegerValue(), 42);
    EXPECT_EQ(events, (QStringList{"down", "up"}));
}

TEST_F(Popups, ABalloonGoesWithItsControlAndLeavesNoHandlerBehind)
{
    std::unique_ptr<TUiEdit> edit(&show<TUiEdit>(R"(<TUiEdit name="it" Hint="Help" ShowHint="True"/>
                                                    <TUiBalloonHints name="balloons" HintPause="1"/>)"));
    const auto balloon = []() -> QWidget* {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window->inherits("TUiCustomHintWindow"))
                return window;
        }
        return nullptr;
    };
    QTest::mouseMove(form.windowHandle(), edit->mapTo(&form, QPoint(9, 9)));
    ASSERT_TRUE(waitUntil([&] { return balloon() != nullptr; }));
    EXPECT_FALSE(balloon()->mask().isEmpty());
    edit.reset();
    EXPECT_EQ(balloon(), nullptr);

    delete &FindComponent<TUiBalloonHints>(form, "balloons");
    EXPECT_FALSE(Application().Hints().OnShowHint);
}
