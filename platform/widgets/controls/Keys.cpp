#include "platform/widgets/controls/Keys.h"

#include <QKeyEvent>

char32_t typedCharacter(const QKeyEvent& event)
{
    const int key = event.key();
    const bool control = event.modifiers().testFlag(Qt::ControlModifier);
    if (control && !event.modifiers().testFlag(Qt::AltModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
        return char32_t(key - Qt::Key_A + 1);
    if (isEnterKey(key))
        return U'\r';
    if (control || key == Qt::Key_Delete || event.text().isEmpty())
        return 0;
    return event.text().toUcs4().first();
}

int digitOrKey(const QKeyEvent& event)
{
    // X11 numbers the row of digits from 10, for 1 to 9 and then 0.
    const int scanCode = int(event.nativeScanCode());
    const bool inDigitRow = event.modifiers().testFlag(Qt::ShiftModifier) && scanCode >= 10 && scanCode <= 19;
    return inDigitRow ? '0' + (scanCode - 9) % 10 : event.key();
}

bool isDialogKey(int key)
{
    return key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Escape || isEnterKey(key) || isArrowKey(key);
}

bool isArrowKey(int key)
{
    return key >= Qt::Key_Left && key <= Qt::Key_Down;
}

bool isEnterKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool IsAccel(char32_t character, const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] == u'&' && caption[++i] != u'&')
            return caption[i].toCaseFolded().unicode() == QChar::toCaseFolded(character);
    }
    return false;
}
