#include "platform/system/NumberText.h"

#include <QLocale>
#include <QRegularExpression>

#include <charconv>
#include <cmath>

namespace {

/// One section of a picture, taken apart. A literal is kept under the number of placeholders before it.
struct Section {
    QString whole;
    QString fraction;
    QMap<qsizetype, QString> literals;
    QString exponent;
    bool grouped = false;
    bool hasPoint = false;

    bool isEmpty() const { return whole.isEmpty() && fraction.isEmpty() && literals.isEmpty(); }
};

QList<Section> parsePicture(const QString& picture)
{
    static const QRegularExpression token(R"("[^"]*"?|'[^']*'?|[Ee][+-]0*|.)",
                                          QRegularExpression::DotMatchesEverythingOption);
    QList<Section> sections(1);
    for (const QRegularExpressionMatch& match : token.globalMatch(picture)) {
        QString text = match.captured();
        Section& section = sections.last();
        if (text == u";")
            sections.emplace_back();
        else if (text == u"0" || text == u"#")
            (section.hasPoint ? section.fraction : section.whole) += text;
        else if (text == u".")
            section.hasPoint = true;
        else if (text == u",")
            section.grouped = true;
        else if (text.size() > 1 && text[0].toUpper() == u'E')
            section.exponent = text;
        else
            section.literals[section.whole.size() + section.fraction.size()] +=
                text[0] == u'"' || text[0] == u'\'' ? text.remove(text[0]) : text;
    }
    return sections;
}

QString plainDigits(long double value, std::chars_format format, int precision)
{
    QByteArray digits(5000 + precision, 0);
    return QString::fromLatin1(digits.data(), std::to_chars(digits.begin(), digits.end(), value, format, precision).ptr
                                                  - digits.data());
}

/// Rounds halves away from zero, as people do.
QString fixedDigits(long double magnitude, int decimals)
{
    return plainDigits(magnitude * (1 + 1e-18L), std::chars_format::fixed, decimals);
}

QString spell(const Section& section, long double magnitude)
{
    const int places = int(section.whole.size()), decimals = int(section.fraction.size());
    int exponent = 0;
    if (!section.exponent.isEmpty() && magnitude != 0) {
        exponent = plainDigits(magnitude, std::chars_format::scientific, std::max(0, places + decimals - 1))
                       .section(u'e', 1)
                       .toInt()
                   - places + 1;
        magnitude /= std::pow(10.0L, exponent);
    }
    const QString digits = fixedDigits(magnitude, decimals);
    QString whole = digits.section(u'.', 0, 0), fraction = digits.section(u'.', 1);
    const qsizetype firstZero = section.whole.indexOf(u'0');
    whole = (whole == u"0" ? QString() : whole).rightJustified(firstZero < 0 ? 0 : places - firstZero, u'0');
    while (fraction.size() > section.fraction.lastIndexOf(u'0') + 1 && fraction.endsWith(u'0'))
        fraction.chop(1);

    QString text = section.literals.value(0);
    for (qsizetype left = std::max<qsizetype>(whole.size(), places); left > 0; --left) {
        if (left <= whole.size())
            text += whole[whole.size() - left]
                    + (section.grouped && left > 1 && left % 3 == 1 ? QLocale().groupSeparator() : "");
        if (left <= places && (left > 1 || decimals > 0))
            text += section.literals.value(places - left + 1);
    }
    for (int i = 0; i < decimals; ++i)
        text += (i == 0 && !fraction.isEmpty() ? QString(decimalSeparator()) : "") + fraction.mid(i, 1)
                + (i + 1 < decimals ? section.literals.value(places + i + 1) : "");
    if (!section.exponent.isEmpty()) {
        const QString sign = exponent < 0 ? "-" : section.exponent.mid(1, 1).remove(u'-');
        text += section.exponent[0] + sign
                + QString::number(std::abs(exponent)).rightJustified(section.exponent.size() - 2, u'0');
    }
    return text + section.literals.value(places + decimals);
}

} // namespace

QChar decimalSeparator()
{
    return QLocale().decimalPoint().at(0);
}

QString FloatToStr(long double value)
{
    return plainDigits(value == 0 ? 0 : value, std::chars_format::general, 15)
        .toUpper()
        .remove(u'+')
        .replace(u'.', decimalSeparator());
}

QString FloatToFixed(long double value, int decimals)
{
    return plainDigits(value, std::chars_format::fixed, decimals).replace(u'.', decimalSeparator());
}

long double StrToFloatDef(const QString& text, long double fallback)
{
    const QByteArray digits = text.trimmed().replace(decimalSeparator(), u'.').toLatin1();
    long double value = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value);
    return error == std::errc() && end == digits.end() && std::isfinite(value) ? value : fallback;
}

QString FormatFloat(const QString& picture, long double value)
{
    const QList<Section> sections = parsePicture(picture);
    const bool ownNegative = value < 0 && !sections.value(1).isEmpty();
    const Section& section = sections[value == 0 && !sections.value(2).isEmpty() ? 2 : int(ownNegative)];
    if (section.isEmpty() || !std::isfinite(value))
        return FloatToStr(value);
    if (section.whole.isEmpty() && section.fraction.isEmpty())
        return section.literals.value(0);
    const QString text = spell(section, std::abs(value));
    return value < 0 && !ownNegative && text != spell(section, 0) ? u'-' + text : text;
}
