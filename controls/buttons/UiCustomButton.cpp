#include "controls/buttons/UiCustomButton.h"

#include "controls/common/UiColors.h"
#include "platform/widgets/graphics/Themes.h"

TUiCustomButton::TUiCustomButton(QWidget* parent)
    : TCustomControl(parent)
{
    SetClickEvents(false);
    SetSize(115, 17);
    SetTabStop(true);
}

void TUiCustomButton::SetAlignmentVertical(TAlignmentVertical vertical)
{
    if (assign(m_alignmentVertical, vertical))
        update();
}

void TUiCustomButton::SetHotTrack(bool on)
{
    if (assign(m_hotTrack, on))
        update();
}

void TUiCustomButton::SetHighlightColor(TColor color)
{
    if (assign(m_highlightColor, color))
        update();
}

void TUiCustomButton::SetLightTextStyle(bool on)
{
    if (assign(m_lightTextStyle, on))
        update();
}

void TUiCustomButton::SetTextStyle(TTextStyle style)
{
    if (assign(m_textStyle, style))
        update();
}

void TUiCustomButton::SetTextHighlightColor(TColor color)
{
    if (assign(m_textHighlightColor, color))
        update();
}

void TUiCustomButton::SetTextShadowColor(TColor color)
{
    if (assign(m_textShadowColor, color))
        update();
}

void TUiCustomButton::SetTextShadowDepth(int depth)
{
    if (assign(m_textShadowDepth, depth))
        update();
}

void TUiCustomButton::SetThemeAware(bool on)
{
    if (assign(m_themeAware, on))
        update();
}

void TUiCustomButton::SetTransparent(bool on)
{
    if (assign(m_transparent, on))
        update();
}

bool TUiCustomButton::UseThemes() const
{
    return m_themeAware && ThemesEnabled();
}

void TUiCustomButton::SetShowDown(bool down)
{
    if (assign(m_showDown, down))
        InvalidateState();
}

void TUiCustomButton::EraseBackground(TCanvas& canvas)
{
    if (!m_transparent)
        TCustomControl::EraseBackground(canvas);
}

void TUiCustomButton::MouseDown(const TMouse& mouse)
{
    TCustomControl::MouseDown(mouse);
    if (mouse.button != Qt::LeftButton || !Enabled())
        return;
    SetFocus();
    // The control that had the focus may have refused to give it up.
    m_dragging = window()->focusWidget() == this;
    SetShowDown(m_dragging);
}

void TUiCustomButton::MouseMove(const TMouse& mouse)
{
    TCustomControl::MouseMove(mouse);
    if (m_dragging)
        SetShowDown(ClientRect().contains(mouse.position));
}

void TUiCustomButton::MouseUp(const TMouse& mouse)
{
    TCustomControl::MouseUp(mouse);
    if (!std::exchange(m_dragging, false))
        return;
    SetShowDown(false);
    if (ClientRect().contains(mouse.position))
        ClickButton();
}

void TUiCustomButton::MouseEnter()
{
    setMouseOver(true);
    TCustomControl::MouseEnter();
}

void TUiCustomButton::MouseLeave()
{
    setMouseOver(false);
    TCustomControl::MouseLeave();
}

void TUiCustomButton::setMouseOver(bool over)
{
    m_mouseOver = over;
    if (m_hotTrack || UseThemes())
        update(GetHotTrackRect().toQRect());
}

bool TUiCustomButton::focusNextPrevChild(bool next)
{
    // Qt asks this of its form's focused button that it is disabling, before the button hears of it, whether the form
    // is the active window or not. Refused, the focus goes to the form, as it does for the class library's buttons,
    // and not to the next control.
    if (!isEnabled() && window()->focusWidget() == this)
        return false;
    return TCustomControl::focusNextPrevChild(next);
}

int TUiCustomButton::CaptionHeight(int width) const
{
    return MeasureText(Font(), Caption(), width, captionFormat).height();
}

void TUiCustomButton::DrawCaptionText(TCanvas& canvas, TRect rect, int format) const
{
    const int height = CaptionHeight(rect.width());
    if (m_alignmentVertical == avCenter)
        rect.Top = (rect.Top + rect.Bottom - height) / 2;
    else if (m_alignmentVertical == avBottom)
        rect.Top = rect.Bottom - height - 1;
    rect.Bottom = rect.Top + height;
    if (UseRightToLeftAlignment())
        format |= Qt::TextForceRightToLeft;

    const auto draw = [&](int dx, int dy, TColor color) {
        canvas.Font.Color = color;
        canvas.DrawText(rect.moved(dx, dy), Caption(), format);
    };
    if (!Enabled())
        return draw(0, 0, ColorsAreSimilar(Color(), clGrayText) ? cl3DDkShadow : clGrayText);

    if (m_textStyle == tsRaised || m_textStyle == tsRecessed) {
        const bool raised = m_textStyle == tsRaised;
        if (!raised || !m_lightTextStyle)
            draw(1, 1, raised ? m_textShadowColor : m_textHighlightColor);
        if (raised || !m_lightTextStyle)
            draw(-1, -1, raised ? m_textHighlightColor : m_textShadowColor);
    } else if (m_textStyle == tsShadow) {
        if (format & Qt::AlignRight)
            rect = rect.moved(-m_textShadowDepth, 0);
        draw(m_textShadowDepth, m_textShadowDepth, m_textShadowColor);
    }
    draw(0, 0, Font().Color);
}
