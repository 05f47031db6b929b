#pragma once

#include <QString>

class QKeyEvent;

/// The character that a key press types: Enter is 13, Ctrl+A to Ctrl+Z are 1 to 26. 0 if it types none.
char32_t typedCharacter(const QKeyEvent& event);

/// The key, or the digit of the main row that it bears where Shift gives it the name of its other character.
int digitOrKey(const QKeyEvent& event);

/// The keys that belong to the window unless the focused control wants them: Tab, Enter, Escape and the arrows.
bool isDialogKey(int key);
bool isArrowKey(int key);
bool isEnterKey(int key);

/// Whether the character is the one that a single "&" marks in the caption, in either case.
bool IsAccel(char32_t character, const QString& caption);
