#pragma once

#include "platform/widgets/graphics/Color.h"

#include <QFont>

inline namespace Fonts {
Q_NAMESPACE

enum TFontStyle { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
Q_DECLARE_FLAGS(TFontStyles, TFontStyle)
Q_DECLARE_OPERATORS_FOR_FLAGS(TFontStyles)
Q_FLAG_NS(TFontStyles)

enum TFontPitch { fpDefault, fpVariable, fpFixed };
Q_ENUM_NS(TFontPitch)

} // namespace Fonts

/// A font with its colour. The default is the interface font.
struct TFont {
    Q_GADGET
    Q_PROPERTY(QString Name MEMBER Name)
    Q_PROPERTY(int Size MEMBER Size)
    Q_PROPERTY(TColor Color MEMBER Color)
    Q_PROPERTY(TFontStyles Style MEMBER Style)
    Q_PROPERTY(TFontPitch Pitch MEMBER Pitch)

public:
    QString Name = QStringLiteral("Tahoma");
    int Size = 8; ///< In points, at 96 pixels an inch.
    TColor Color = clWindowText;
    TFontStyles Style = {};
    TFontPitch Pitch = fpDefault;

    QFont toQFont() const;

    bool operator==(const TFont&) const = default;
};
