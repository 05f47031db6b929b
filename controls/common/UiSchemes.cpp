#include "controls/common/UiSchemes.h"

#include "platform/system/SystemFacts.h"
#include "platform/widgets/graphics/Themes.h"

namespace {

struct Scheme {
    TColor selectionFrame;
    TColor barLight;
    TColor barDark;
    TColor frame;
};

constexpr Scheme schemes[] = {
    {RGB(0, 0, 128), RGB(227, 239, 255), RGB(153, 187, 234), RGB(87, 127, 191)},
    {RGB(63, 93, 56), RGB(255, 255, 237), RGB(184, 199, 146), RGB(127, 161, 119)},
    {RGB(75, 75, 111), RGB(249, 249, 255), RGB(189, 188, 208), RGB(159, 159, 177)},
};

const Scheme* schemeFor(TUiGradientColorStyle style)
{
    return style == gcsMSOffice && ThemesEnabled() ? &schemes[XPColorScheme] : nullptr;
}

} // namespace

int DetectXPColorScheme()
{
    const QByteArray name =
        systemFacts().registry.value(R"(\Software\Microsoft\Windows\CurrentVersion\ThemeManager\ColorName)").toUpper();
    if (name == "HOMESTEAD")
        return 1;
    return name == "METALLIC" ? 2 : 0;
}

bool ScreenHasFullColor()
{
    return systemFacts().colorDepth > 8;
}

void ReadDisplayFacts()
{
    FullColorDisplay = ScreenHasFullColor();
    XPColorScheme = DetectXPColorScheme();
}

TColor ThemeElementColor(int element)
{
    if (!ThemesEnabled())
        return clBtnFace;
    return element >= 0 && element <= int(TThemeColor::GroupBoxText) ? ThemeColor(TThemeColor(element)) : clWhite;
}

TSchemeColors SchemeSelectionColors(TUiGradientColorStyle style)
{
    const TColor tinted = MixColors(clHighlight, clWindow, 77);
    TSchemeColors colors{LightenColor(tinted, 20), tinted, clHighlight};
    if (const Scheme* scheme = schemeFor(style))
        colors = {RGB(255, 238, 194), RGB(255, 217, 160), scheme->selectionFrame};
    if (!FullColorDisplay)
        colors.Start = colors.Stop;
    return colors;
}

TGradientColors SchemeBarColors(TUiGradientColorStyle style)
{
    if (const Scheme* scheme = schemeFor(style))
        return {scheme->barLight, scheme->barDark};
    return {clWindow, DarkenColor(clBtnFace, 10)};
}

TColor SchemeFrameColor(TUiGradientColorStyle style)
{
    const Scheme* scheme = schemeFor(style);
    return scheme ? scheme->frame : LightenColor(clBtnShadow, 30);
}

TSchemeColors SchemeGradientColors(TUiGradientColorStyle style)
{
    if (const Scheme* scheme = schemeFor(style))
        return {scheme->barDark, scheme->barLight, scheme->barDark};
    return {DarkenColor(clBtnFace, 20), clWindow, DarkenColor(clBtnFace, 40)};
}
