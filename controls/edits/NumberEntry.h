#pragma once

#include <QString>

// The rules by which a numeric edit takes keys and reads its text.

struct NumberField {
    QString text;
    int selectionStart = 0;
    int selectionLength = 0;
    bool integersOnly = true;
};

bool isValidNumberCharacter(char32_t character, const NumberField& field);

/// Drops all that is no part of a number. A minus sign before the exponent or a parenthesis makes it negative; a text
/// that makes no sense is 0.
long double parseNumber(const QString& text);
