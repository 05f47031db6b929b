#pragma once

#include <QString>
#include <algorithm>

/// Whether the text has nothing but 0 to 9, as the empty text does too.
inline bool hasOnlyDigits(const QString& text)
{
    return std::ranges::all_of(text, [](QChar c) { return c >= u'0' && c <= u'9'; });
}
