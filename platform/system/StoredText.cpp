#include "platform/system/StoredText.h"

QString decodeStoredText(QByteArrayView bytes)
{
    if (bytes.isValidUtf8())
        return QString::fromUtf8(bytes);

    // Windows-1252 differs from Latin-1 in the characters 0x80 to 0x9F only.
    static constexpr char16_t upperControls[] = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
    QString text = QString::fromLatin1(bytes);
    for (QChar& character : text) {
        if (character.unicode() >= 0x80 && character.unicode() <= 0x9F)
            character = upperControls[character.unicode() - 0x80];
    }
    return text;
}
