#pragma once

#include <QColor>
#include <QObject>

inline namespace Colors {
Q_NAMESPACE

/// Either an RGB value 0x00BBGGRR or a system colour 0xFF0000nn, which the palette resolves.
enum TColor : quint32 {
    clBlack = 0x000000,
    clMaroon = 0x000080,
    clGreen = 0x008000,
    clOlive = 0x008080,
    clNavy = 0x800000,
    clPurple = 0x800080,
    clTeal = 0x808000,
    clGray = 0x808080,
    clSilver = 0xC0C0C0,
    clRed = 0x0000FF,
    clLime = 0x00FF00,
    clYellow = 0x00FFFF,
    clBlue = 0xFF0000,
    clFuchsia = 0xFF00FF,
    clAqua = 0xFFFF00,
    clWhite = 0xFFFFFF,

    clActiveCaption = 0xFF000002,
    clInactiveCaption = 0xFF000003,
    clMenu = 0xFF000004,
    clWindow = 0xFF000005,
    clWindowFrame = 0xFF000006,
    clMenuText = 0xFF000007,
    clWindowText = 0xFF000008,
    clCaptionText = 0xFF000009,
    clHighlight = 0xFF00000D,
    clHighlightText = 0xFF00000E,
    clBtnFace = 0xFF00000F,
    clBtnShadow = 0xFF000010,
    clGrayText = 0xFF000011,
    clBtnText = 0xFF000012,
    clInactiveCaptionText = 0xFF000013,
    clBtnHighlight = 0xFF000014,
    cl3DDkShadow = 0xFF000015,
    cl3DLight = 0xFF000016,
    clInfoText = 0xFF000017,
    clInfoBk = 0xFF000018,
    clHotLight = 0xFF00001A,
    clMenuBar = 0xFF00001E,

    /// Draw nothing.
    clNone = 0x1FFFFFFF,
};
Q_ENUM_NS(TColor)

} // namespace Colors

constexpr TColor RGB(int red, int green, int blue)
{
    return TColor((red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16);
}

/// The RGB value of a colour; a system colour is looked up in the application's palette.
TColor ColorToRGB(TColor color);

QColor toQColor(TColor color);
TColor fromQColor(const QColor& color);
