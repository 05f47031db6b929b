#pragma once

#include "platform/widgets/controls/Control.h"
#include "platform/widgets/graphics/Canvas.h"

#include <bitset>

class QScreen;

/// After this many milliseconds without a key, the search of a list starts anew.
inline constexpr int searchResetInterval = 1500;

constexpr int MinInteger(int a, int b)
{
    return std::min(a, b);
}

constexpr int MaxInteger(int a, int b)
{
    return std::max(a, b);
}

TRect MonitorWorkAreaOf(const TControl& control);
int MonitorWorkAreaWidth(const TControl& control);
TRect WorkAreaOfMonitor(const QScreen& monitor);
TRect BoundsOfMonitor(const QScreen& monitor);
/// Null if no monitor shows the point.
QScreen* MonitorAtPoint(QPoint point);
/// The work area of the monitor that shows the point, or else of the primary one.
TRect WorkAreaAt(QPoint point);

/// A font that writes at an angle, anticlockwise.
struct TRotatedFont {
    TFont Font;
    int Degrees;

    void TextOut(TCanvas& canvas, QPoint topLeft, const QString& text) const;
};
TRotatedFont CreateRotatedFont(const TFont& font, int degrees);
bool IsTrueTypeFont(const TFont& font);
int FontLineHeight(const TFont& font);

/// Whether the code unit is the first half of a character.
bool IsLeadByteChar(QChar unit);
bool CharInSet256(char32_t character, const std::bitset<256>& set);
QString StripAccelerators(const QString& text);

int DrawTextFormatted(TCanvas& canvas, const QString& text, const TRect& rect, int format);
void DrawTextCentered(TCanvas& canvas, const QString& text, const TRect& rect);

/// The system is at least: 0 version 4, 1 NT 4, 2 4.10, 3 4.90, 4 NT 5.0, 5 NT 5.1, 6 NT 5.2, 7 NT 6.0. The major and
/// the minor version are each compared on their own.
bool IsWindowsVersion(int index);

void InvalidateTransparentChildren(const TControl& panel);
/// Marks the form of a control that is being designed as modified.
void NotifyDesigner(const TControl& control);
