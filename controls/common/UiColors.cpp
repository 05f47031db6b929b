#include "controls/common/UiColors.h"

#include <algorithm>
#include <array>

THsl SplitColorHsl(TColor color)
{
    const QColor rgb = toQColor(color);
    const double r = rgb.red() / 255.0, g = rgb.green() / 255.0, b = rgb.blue() / 255.0;
    const auto [min, max] = std::minmax({r, g, b});
    const double luminance = (max + min) / 2;
    if (max == min)
        return {0, 0, Round(240 * luminance)};

    const double spread = max - min;
    const double saturation = spread / (luminance < 0.5 ? max + min : 2 - max - min);
    double hue = (r - g) / spread + 4;
    if (r == max)
        hue = (g - b) / spread;
    else if (g == max)
        hue = (b - r) / spread + 2;
    hue = hue < 0 ? hue / 6 + 1 : hue / 6;
    return {Round(240 * hue), Round(240 * saturation), Round(240 * luminance)};
}

int HueOfColor(TColor color)
{
    return SplitColorHsl(color).Hue;
}

TColor ColorFromHsl(int hue, int saturation, int luminance)
{
    const double s = saturation / 240.0, l = luminance / 240.0;
    const double v = l < 0.5 ? l * (1 + s) : l + s - l * s;
    if (v <= 0)
        return clBlack;

    const double m = 2 * l - v;
    const double sixths = 6 * (hue / 239.0);
    const int sextant = int(sixths);
    const double rise = (v - m) * (sixths - sextant);
    const std::array<double, 3> bySextant[] = {{v, m + rise, m}, {v - rise, v, m}, {m, v, m + rise},
                                               {m, v - rise, v}, {m + rise, m, v}, {v, m, v - rise}};
    const auto [r, g, b] = bySextant[sextant < 6 ? sextant : 0];
    const auto channel = [](double value) { return Round(std::min(value, 1.0) * 255); };
    return RGB(channel(r), channel(g), channel(b));
}

TColor DarkenColor(TColor color, quint8 amount)
{
    const THsl hsl = SplitColorHsl(color);
    return ColorFromHsl(hsl.Hue, hsl.Saturation, std::max(hsl.Luminance - amount, 0));
}

TColor LightenColor(TColor color, quint8 amount)
{
    const THsl hsl = SplitColorHsl(color);
    return ColorFromHsl(hsl.Hue, hsl.Saturation, std::min(hsl.Luminance + amount, 255));
}

TColor ShiftLuminance(TColor color, int amount)
{
    if (amount == 0)
        return color;
    return amount < 0 ? DarkenColor(color, quint8(-amount)) : LightenColor(color, quint8(amount));
}

TColor MixColors(TColor first, TColor second, quint8 weight)
{
    const long double share = float(weight) / 255;
    const auto mix = [share](int a, int b) { return Round(a * share + b * (1 - share)); };
    const QColor a = toQColor(first), b = toQColor(second);
    return RGB(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

bool ColorsAreSimilar(TColor first, TColor second)
{
    const THsl a = SplitColorHsl(first), b = SplitColorHsl(second);
    return std::abs(a.Hue - b.Hue) < 20 && std::abs(a.Luminance - b.Luminance) < 60;
}

TColor OppositeHueColor(TColor color, int luminance)
{
    const int hue = HueOfColor(color);
    return ColorFromHsl(hue < 120 ? hue + 120 : hue - 120, 240, luminance);
}

TGradientColors HotTrackColors(TColor color, TUiHotTrackColorType type)
{
    if (type == htctActual)
        return {MixColors(clWhite, color, 190), color};
    const TColor opposite = OppositeHueColor(color, 180);
    return {opposite, DarkenColor(opposite, 30)};
}
