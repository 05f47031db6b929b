#include "controls/edits/UiNumericEdit.h"
#include "controls/hints/UiBalloonHints.h"
#include "controls/popups/UiCalculator.h"
#include "platform/system/NumberText.h"
#include "platform/widgets/forms/Application.h"
#include "tests/controls/ControlTest.h"

class Popups : public ControlTest {
protected:
    /// Drops down the focused control's popup, and runs the steps in it.
    static void inPopup(const std::function<void(QWidget&)>& steps)
    {
        QTimer user;
        user.callOnTimeout([&] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                user.stop();
                steps(*popup);
            }
        });
        user.start(1);
        pressKey(Qt::Key_Down, Qt::AltModifier);
    }
};

TEST_F(Popups, CalculatorWorksLeftToRight)
{
    auto& calculator = show<TUiCalculator>(R"(<TUiCalculator name="it" TabStop="True"/>)");
    calculator.SetFocus();
    const std::pair<const char*, long double> cases[] = {
        {"2+3*4=", 20}, {"2+3=4*2=", 8}, {"2+3=*2=", 10}, {"2+3==", 8}, {"2+3=4=", 9}, {"1.5-4=", -2.5}, {"9/2=", 4.5}};
    for (const auto& [keys, result] : cases) {
        QTest::mouseClick(&calculator, Qt::LeftButton, {},
                          calculator.AreaRect(TUiCalculator::Clear).toQRect().center());
        typeText(keys);
        EXPECT_EQ(calculator.Result(), result) << keys;
    }
}

TEST_F(Popups, APressedClassicKeyMovesItsCaptionTwoPixelsRightAndDown)
{
    auto& calculator = show<TUiCalculator>(R"(<TUiCalculator name="it" ThemeAware="False"/>)");
    const QRect key = calculator.AreaRect(8).toQRect();
    // Where the dark pixels of the caption lie within the key's border.
    const auto caption = [&] {
        const QImage image = calculator.grab(key.adjusted(3, 3, -3, -3)).toImage();
        QRect found;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y).lightness() < 80)
                    found |= QRect(x, y, 1, 1);
            }
        }
        return found;
    };
    const QRect up = caption();
    ASSERT_FALSE(up.isEmpty());
    QTest::mousePress(&calculator, Qt::LeftButton, {}, key.center());
    EXPECT_EQ(caption(), up.translated(2, 2));
    QTest::mouseRelease(&calculator, Qt::LeftButton, {}, key.center());
    EXPECT_EQ(caption(), up);
}

TEST(Calculation, ShowsWhatIsTypedAndStopsAtAnError)
{
    const auto calculated = [](const char* keys) {
        constexpr char operations[] = " +-*/";
        Calculation calculation;
        for (const char* key = keys; *key; ++key) {
            if (const char* operation = std::strchr(operations, *key))
                calculation.operation(Calculation::Operation(operation - operations));
            else if (*key == '=')
                calculation.equals();
            else if (*key == 'C')
                calculation.clear();
            else if (*key == '.')
                calculation.decimalPoint();
            else
                calculation.digit(*key - '0');
        }
        return calculation.display();
    };
    const QString point = decimalSeparator();
    const std::pair<const char*, QString> cases[] = {
        {"12", "12" + point},
        {"3=", "3" + point},
        {"1.50", "1" + point + "50"},
        {"1.5.2", "1" + point + "52"},
        {".5", "0" + point + "5"},
        {"7/0=", "E"},
        {"7/0=5+3=", "E"},
        {"7/0=C", "0" + point},
        {"7/0=C4", "4" + point},
    };
    for (const auto& [keys, shown] : cases)
        EXPECT_EQ(calculated(keys), shown) << keys;
}

TEST_F(Popups, NumericEditTakesTheNumberSetInItsCalculator)
{
    auto& edit = show<TUiNumericEdit>(R"(<TUiNumericEdit name="it" CalculatorVisible="True" Value="7"/>)");
    record(edit, &TUiNumericEdit::OnDropDown, "down");
    record(edit, &TUiNumericEdit::OnCloseUp, "up");
    inPopup([](QWidget& popup) {
        auto* calculator = popup.findChild<TUiCalculator*>();
        for (const int area : {4, 2, int(TUiCalculator::Set)})
            QTest::mouseClick(calculator, Qt::LeftButton, {}, calculator->AreaRect(area).toQRect().center());
    });

    EXPECT_EQ(edit.IntegerValue(), 42);
    EXPECT_EQ(events, (QStringList{"down", "up"}));

    record(edit, &TUiNumericEdit::OnMouseDown, "press");
    inPopup([&](QWidget& popup) {
        QTest::keyClick(popup.windowHandle(), Qt::Key_9);
        QTest::mouseClick(popup.windowHandle(), Qt::LeftButton, {},
                          popup.mapFromGlobal(edit.mapToGlobal(QPoint(9, 9))));
    });
    EXPECT_EQ(edit.IntegerValue(), 42);
    EXPECT_FALSE(events.contains("press"));

    bool closedByLeaving = false;
    inPopup([&](QWidget& popup) {
        QTest::keyClick(popup.windowHandle(), Qt::Key_5);
        Q_EMIT qApp->applicationStateChanged(Qt::ApplicationInactive);
        QCoreApplication::sendPostedEvents(&popup);
        closedByLeaving = popup.isHidden();
        if (!closedByLeaving)
            QTest::keyClick(popup.windowHandle(), Qt::Key_Escape);
    });
    EXPECT_TRUE(closedByLeaving);
    EXPECT_EQ(edit.IntegerValue(), 42);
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
