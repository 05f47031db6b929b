#include "controls/buttons/UiCheckBox.h"

#include "controls/drawing/UiGlyphs.h"
#include "platform/widgets/controls/Keys.h"
#include "platform/widgets/graphics/Themes.h"

TUiCustomCheckBox::TUiCustomCheckBox(QWidget* parent)
    : TUiCustomGlyphButton(9, parent)
{
    SetAlignmentVertical(avTop);
}

void TUiCustomCheckBox::SetState(TCheckBoxState state)
{
    if (!assign(m_state, state))
        return;
    update();
    if (!ClicksDisabled())
        Click();
}

void TUiCustomCheckBox::ClickButton()
{
    if (UsingMouse() && ReadOnly())
        return;
    if (m_state == cbUnchecked && m_allowGrayed)
        SetState(cbGrayed);
    else
        SetChecked(m_state != cbChecked);
}

void TUiCustomCheckBox::KeyDown(int& key, Qt::KeyboardModifiers modifiers)
{
    TUiCustomGlyphButton::KeyDown(key, modifiers);
    if (ReadOnly() || (key != Qt::Key_Space && key != Qt::Key_Escape))
        return;
    m_keyToggle = key == Qt::Key_Space;
    SetShowDown(m_keyToggle);
}

void TUiCustomCheckBox::KeyUp(int& key, Qt::KeyboardModifiers modifiers)
{
    TUiCustomGlyphButton::KeyUp(key, modifiers);
    if (ReadOnly() || key != Qt::Key_Space)
        return;
    SetShowDown(false);
    if (std::exchange(m_keyToggle, false))
        ClickButton();
}

void TUiCustomCheckBox::DoExit()
{
    TUiCustomGlyphButton::DoExit();
    SetShowDown(false);
}

bool TUiCustomCheckBox::DialogChar(char32_t character)
{
    if (!IsAccel(character, Caption()) || !CanFocus())
        return false;
    SetFocus();
    if (Focused() && !ReadOnly())
        ClickButton();
    return true;
}

// Three cells for each of: plain, pressed, disabled and, in an image list only, hot.
TBitmap TUiCustomCheckBox::customGlyph() const
{
    const TImageList* images = GlyphImages();
    int row = 0;
    if (!Enabled())
        row = 2;
    else if (ShowDown())
        row = 1;
    else if (images && MouseOver() && HotTrack())
        row = 3;
    const int index = 3 * row + m_state;
    if (!images)
        return CopyGlyphCell(index);
    return images->Image(images->Has(index) ? index : m_state);
}

void TUiCustomCheckBox::DrawGlyphImage(TCanvas& canvas, const TRect& rect) const
{
    if (UseCustomGlyphs())
        return DrawCustomGlyph(canvas, rect.topLeft(), customGlyph());

    constexpr Qt::CheckState checks[] = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
    TCheckDrawState look = MouseOver() ? TCheckDrawState::Hot : TCheckDrawState::Normal;
    if (!Enabled() || ShowDown())
        look = Enabled() ? TCheckDrawState::Down : TCheckDrawState::Disabled;

    if (UseThemes()) {
        constexpr TThemeState states[] = {TThemeState::Normal, TThemeState::Pressed, TThemeState::Hot,
                                          TThemeState::Disabled};
        DrawThemedCheckBox(canvas, rect, checks[m_state], states[int(look)]);
    } else if (HotTrack()) {
        DrawCheckGlyph(canvas, rect,
                       {checks[m_state], look, Focused(), HotTrackStyle(), FrameColor(), HighlightColor(), FillColor(),
                        FocusColor(), DisabledColor(), HotTrackColors(HotTrackColor(), HotTrackColorType()), ReadOnly(),
                        ReadOnlyColorOnFocus(), ReadOnlyColor()});
    } else {
        DrawClassicCheckBox(canvas, rect, checks[m_state], ShowDown(), Enabled());
    }
}
