#pragma once

#include "core/settings/BCConstants.h"

#include <QKeyEvent>

/// The modifiers must be exactly the shortcut's. They are the event's own: the program may have missed their release.
inline bool shortcutMatches(TBCShortcut shortcut, const QKeyEvent& event)
{
    constexpr Qt::KeyboardModifiers byModifier[] = {Qt::ControlModifier, Qt::ControlModifier | Qt::AltModifier,
                                                    Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier};
    // With Shift a digit's key bears the name of its other character; X11 numbers the row of digits from 10.
    const int scanCode = int(event.nativeScanCode());
    const bool inDigitRow = event.modifiers().testFlag(Qt::ShiftModifier) && scanCode >= 10 && scanCode <= 19;
    const int key = inDigitRow ? '0' + (scanCode - 9) % 10 : event.key();
    return key == shortcut.key && (event.modifiers() & byModifier[2]) == byModifier[int(shortcut.modifier)];
}
