#include "controls/drawing/DropDownButton.h"

#include "controls/drawing/UiBorders.h"
#include "controls/drawing/UiGlyphs.h"
#include "platform/widgets/graphics/Themes.h"

TRect DropDownButtonRect(QSize control, bool rightToLeft)
{
    const int inset = ThemesEnabled() ? 1 : 2;
    return TRect::fromSize(rightToLeft ? inset : control.width() - scrollBarWidth - inset, inset, scrollBarWidth,
                           control.height() - 2 * inset);
}

void DrawDropDownButton(TCanvas& canvas, TRect rect, const TDropDownButtonLook& look)
{
    canvas.FillRect(rect, look.color);
    if (look.flat && !look.hot)
        return DrawComboArrow(canvas, rect, ThemesEnabled(), look.enabled, look.color);
    if (ThemesEnabled()) {
        TThemeState state = look.hot ? TThemeState::Hot : TThemeState::Normal;
        if (!look.enabled || look.down)
            state = look.enabled ? TThemeState::Pressed : TThemeState::Disabled;
        return DrawThemed(canvas, TThemePart::ComboButton, rect, state);
    }
    if (!look.flat)
        return DrawClassicArrowButton(canvas, rect, TArrowDirection::Down, look.down, look.enabled);

    const TFrameStyle style = look.down ? fsStatus : fsPopup;
    rect = look.flatButtonColor == clBtnFace ? DrawStyledBorder(canvas, rect, style)
                                             : DrawTintedBorder(canvas, rect, look.flatButtonColor, style);
    canvas.FillRect(rect, look.flatButtonColor);
    DrawComboArrow(canvas, rect, false, look.enabled, look.flatButtonColor);
}
