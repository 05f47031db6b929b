#include "platform/widgets/layouts/PropertyText.h"

#include "platform/system/Exception.h"
#include "platform/widgets/graphics/Color.h"
#include "platform/widgets/graphics/Picture.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QMetaEnum>

#include <charconv>
#include <cstring>
#include <optional>

namespace {

constexpr QLatin1StringView pictureScheme("data:image/png;base64,");

/// The description of an enumeration or of a set; invalid for any other type.
QMetaEnum metaEnumOf(QMetaType type)
{
    const QMetaObject* scope = type.metaObject();
    if (!scope || !type.flags().testFlag(QMetaType::IsEnumeration))
        return {};
    QByteArray name = type.name();
    const bool isSet = name.endsWith('>');
    name = name.mid(name.lastIndexOf(':') + 1).replace('>', "");
    for (int i = 0; i < scope->enumeratorCount(); ++i) {
        if (const QMetaEnum candidate = scope->enumerator(i); name == candidate.enumName()) {
            if (candidate.isFlag() || !isSet)
                return candidate;
        }
    }
    return {};
}

std::optional<QVariant> enumFromText(QMetaType type, const QMetaEnum& metaEnum, const QString& text)
{
    int value = 0;
    bool known = true;
    for (const QString& key : metaEnum.isFlag() ? text.split(u',', Qt::SkipEmptyParts) : QStringList{text}) {
        value |= metaEnum.keyToValue(key.trimmed().toLatin1().constData(), &known);
        if (!known && type == QMetaType::fromType<TColor>())
            value = int(text.toLongLong(&known, 0));
        if (!known)
            return {};
    }
    // Enumerations may be narrower than an int; their low bytes come first.
    return QVariant(type, &value);
}

QString enumToText(const QVariant& variant, const QMetaEnum& metaEnum)
{
    int value = 0;
    std::memcpy(&value, variant.constData(), variant.metaType().sizeOf());
    if (metaEnum.isFlag())
        return QString::fromLatin1(metaEnum.valueToKeys(value)).replace(u'|', u',');
    const char* key = metaEnum.valueToKey(value);
    return key ? QString::fromLatin1(key) : QString::asprintf("0x%08X", unsigned(value));
}

template <typename Number>
std::optional<QVariant> numberFromText(const QString& text)
{
    const QByteArray digits = text.trimmed().toLatin1();
    Number number{};
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number);
    if (error != std::errc() || end != digits.end())
        return {};
    return QVariant::fromValue(number);
}

std::optional<QVariant> numbersFromText(const QString& text)
{
    QList<int> numbers;
    for (const QString& piece : text.split(u',', Qt::SkipEmptyParts)) {
        const auto number = numberFromText<int>(piece);
        if (!number)
            return {};
        numbers.append(number->toInt());
    }
    return QVariant::fromValue(numbers);
}

/// Decoded when it is first shown; only a missing file is found out now.
std::optional<QVariant> pictureFromText(const QString& text)
{
    if (text.isEmpty())
        return QVariant::fromValue(TPicture());
    if (text.startsWith(pictureScheme))
        return QVariant::fromValue(
            TPicture::fromData(QByteArray::fromBase64(text.mid(pictureScheme.size()).toLatin1())));
    if (!QFile::exists(text))
        return {};
    return QVariant::fromValue(TPicture::fromFile(text));
}

/// Decoded at once, so that one that cannot be is refused now.
std::optional<QVariant> imageFromText(const QString& text)
{
    const std::optional<QVariant> picture = pictureFromText(text);
    if (!picture)
        return {};
    const QImage image = picture->value<TPicture>().image();
    if (image.isNull() && !text.isEmpty())
        return {};
    return image;
}

QString pictureToText(const QImage& picture)
{
    QBuffer png;
    return picture.save(&png, "PNG") ? pictureScheme + QString::fromLatin1(png.data().toBase64()) : QString();
}

std::optional<QVariant> parse(QMetaType type, const QString& text)
{
    if (const QMetaEnum metaEnum = metaEnumOf(type); metaEnum.isValid())
        return enumFromText(type, metaEnum, text);
    if (type == QMetaType::fromType<long double>())
        return numberFromText<long double>(text);
    if (type == QMetaType::fromType<QList<int>>())
        return numbersFromText(text);
    if (type == QMetaType::fromType<TPicture>())
        return pictureFromText(text);

    switch (type.id()) {
    case QMetaType::QString:
        return text;
    case QMetaType::Bool:
        return text == u"True" || text == u"False" ? std::optional<QVariant>(text == u"True") : std::nullopt;
    case QMetaType::QChar:
        return text.size() <= 1 ? std::optional<QVariant>(text.isEmpty() ? QChar() : text.front()) : std::nullopt;
    case QMetaType::Int:
        return numberFromText<int>(text);
    case QMetaType::UInt:
        return numberFromText<unsigned>(text);
    case QMetaType::UShort:
        return numberFromText<quint16>(text);
    case QMetaType::UChar:
        return numberFromText<quint8>(text);
    case QMetaType::Double:
        return numberFromText<double>(text);
    case QMetaType::QStringList:
        return text.isEmpty() ? QStringList() : text.chopped(text.endsWith(u'\n')).split(u'\n');
    case QMetaType::QImage:
        return imageFromText(text);
    default:
        return {};
    }
}

} // namespace

QVariant valueFromText(QMetaType type, const QString& text)
{
    if (auto value = parse(type, text))
        return *std::move(value);
    throw Exception(QString("\"%1\" is no valid value").arg(text));
}

QString valueToText(const QVariant& value)
{
    const QMetaType type = value.metaType();
    if (const QMetaEnum metaEnum = metaEnumOf(type); metaEnum.isValid())
        return enumToText(value, metaEnum);
    if (type == QMetaType::fromType<long double>()) {
        char digits[64];
        return QString::fromLatin1(digits,
                                   std::to_chars(digits, std::end(digits), value.value<long double>()).ptr - digits);
    }
    if (type == QMetaType::fromType<QList<int>>()) {
        QStringList numbers;
        for (const int number : value.value<QList<int>>())
            numbers.append(QString::number(number));
        return numbers.join(u',');
    }
    if (type == QMetaType::fromType<TPicture>())
        return pictureToText(value.value<TPicture>().image());

    switch (type.id()) {
    case QMetaType::Bool:
        return value.toBool() ? "True" : "False";
    case QMetaType::QChar:
        return value.toChar().isNull() ? QString() : QString(value.toChar());
    case QMetaType::UChar:
        return QString::number(value.toUInt());
    case QMetaType::QStringList:
        return value.toStringList().isEmpty() ? QString() : value.toStringList().join(u'\n') + u'\n';
    case QMetaType::QImage:
        return pictureToText(value.value<QImage>());
    default:
        return value.toString();
    }
}
