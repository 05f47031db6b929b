#pragma once

#include <QVariant>

// How a layout spells values:
//   Booleans            True, False
//   enumerations        by name; a colour also as a number, such as 0x00149BF0
//   sets                sdLeft,sdTop
//   lists of numbers    170,137
//   lists of strings    one entry a line
//   pictures            a resource's path, or a PNG as a "data:" address

/// Raises an `Exception` if the text is no value of the type.
QVariant valueFromText(QMetaType type, const QString& text);
QString valueToText(const QVariant& value);

template <typename Value>
Value valueFromText(const QString& text)
{
    return valueFromText(QMetaType::fromType<Value>(), text).template value<Value>();
}
