#include "controls/edits/NumberEntry.h"

#include "platform/system/NumberText.h"

bool isValidNumberCharacter(char32_t character, const NumberField& field)
{
    const QString allowed = "()+-0123456789" + (field.integersOnly ? QString() : "Ee" + QString(decimalSeparator()));
    if (character < U' ')
        return character != U'\r';
    if (character > 0xFFFF || !allowed.contains(QChar(character)))
        return false;

    const QString selected = field.text.mid(field.selectionStart, field.selectionLength);
    if (QChar(character) == decimalSeparator())
        return !field.text.contains(decimalSeparator()) || selected.contains(decimalSeparator());
    if (!field.integersOnly)
        return true;

    const auto hasSign = [](const QString& text) { return text.contains(u'+') || text.contains(u'-'); };
    if (character != U'+' && character != U'-')
        return field.selectionStart > 0 || field.selectionLength > 0 || !hasSign(field.text.left(1));
    return field.selectionStart == 0 && (!hasSign(field.text) || hasSign(selected));
}

long double parseNumber(const QString& text)
{
    const qsizetype exponent = text.contains(u'E') ? text.indexOf(u'E') : text.indexOf(u'e');
    const bool negative = (exponent < 0 ? text : text.first(exponent)).contains(u'-') || text.contains(u'(');

    QString number;
    QChar previous;
    for (const QChar c : text) {
        if ((c >= u'0' && c <= u'9') || c.toUpper() == u'E' || c == decimalSeparator()
            || (c == u'-' && previous.toUpper() == u'E'))
            number += c;
        previous = c;
    }
    const long double magnitude = StrToFloatDef(number, 0);
    return negative && magnitude != 0 ? -magnitude : magnitude;
}
