#pragma once

#include <QString>

#include <array>

/// The folder of the three settings files, ending in a separator.
QString settingsDir();
/// Makes that folder; the program does so before anything else.
void createSettingsDir();

/// The text that messages end with until the user or the maker's server says otherwise.
QString defaultSuffix();

enum class TBCShortcutModifier : quint8 { Ctrl, CtrlAlt, ShiftCtrlAlt };

/// By modifier.
inline constexpr std::array shortcutModifierNames{"Ctrl", "Ctrl+Alt", "Shift+Ctrl+Alt"};

struct TBCShortcut {
    TBCShortcutModifier modifier;
    quint8 key; ///< An upper-case letter or a digit.

    bool operator==(const TBCShortcut&) const = default;
};
