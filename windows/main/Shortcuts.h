#pragma once

#include "core/settings/BCConstants.h"
#include "platform/widgets/controls/Keys.h"

#include <QKeyEvent>

/// The modifiers must be exactly the shortcut's. They are the event's own: the program may have missed their release.
inline bool shortcutMatches(TBCShortcut shortcut, const QKeyEvent& event)
{
    constexpr Qt::KeyboardModifiers byModifier[] = {Qt::ControlModifier, Qt::ControlModifier | Qt::AltModifier,
                                                    Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier};
    return digitOrKey(event) == shortcut.key
           && (event.modifiers() & byModifier[2]) == byModifier[int(shortcut.modifier)];
}
