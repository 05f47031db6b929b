#pragma once

#include <QString>

// Numbers as the user's locale spells them.

QChar decimalSeparator();

/// With at most 15 significant digits, and no more than it needs.
QString FloatToStr(long double value);
QString FloatToFixed(long double value, int decimals);
/// The fallback for a text that is not wholly a finite number.
long double StrToFloatDef(const QString& text, long double fallback);

/// Spells the value by a picture of up to three sections, "positive;negative;zero". In a section "0" is a digit, "#" a
/// digit that is left out where it would be a needless zero, "." the decimal separator, "," asks for grouping and
/// "E+00" for an exponent. Anything else, and whatever is quoted, stands for itself.
QString FormatFloat(const QString& picture, long double value);
