#include "platform/widgets/graphics/Font.h"

#include <QFontDatabase>

namespace {

// Qt's own fallback for a missing face is wider, which would clip the fixed layouts.
QString installedFamily(const TFont& font)
{
    if (font.Pitch == fpFixed)
        return QStringLiteral("Liberation Mono");
    const bool isInterfaceFace = font.Name == TFont().Name;
    return isInterfaceFace || !QFontDatabase::hasFamily(font.Name) ? QStringLiteral("Liberation Sans") : font.Name;
}

} // namespace

QFont TFont::toQFont() const
{
    QFont font(installedFamily(*this));
    font.setPixelSize(std::max(1, qRound(Size * 96.0 / 72.0)));
    font.setBold(Style.testFlag(fsBold));
    font.setItalic(Style.testFlag(fsItalic));
    font.setUnderline(Style.testFlag(fsUnderline));
    font.setStrikeOut(Style.testFlag(fsStrikeOut));
    return font;
}
