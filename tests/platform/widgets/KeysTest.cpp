#include "platform/widgets/controls/Keys.h"

#include "tests/support/Printers.h"

#include <QKeyEvent>

TEST(Keys, AShiftedKeyOfTheDigitRowIsItsDigit)
{
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        quint32 scanCode;
        int expected;
    } cases[] = {
        {Qt::Key_Exclam, Qt::ShiftModifier, 10, '1'},
        {Qt::Key_ParenLeft, Qt::ShiftModifier | Qt::ControlModifier, 18, '9'},
        {Qt::Key_ParenRight, Qt::ShiftModifier, 19, '0'},
        {Qt::Key_5, Qt::ControlModifier, 14, '5'},
        {Qt::Key_Q, Qt::ShiftModifier, 24, 'Q'},
        {Qt::Key_Minus, Qt::ShiftModifier, 20, Qt::Key_Minus},
        {Qt::Key_Exclam, Qt::NoModifier, 10, Qt::Key_Exclam},
    };
    for (const auto& c : cases) {
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.scanCode, 0, 0);
        EXPECT_EQ(digitOrKey(event), c.expected) << c.scanCode;
    }
}
