#include "controls/buttons/UiButton.h"

#include "controls/buttons/ButtonFaces.h"
#include "controls/common/UiOldPropReader.h"
#include "controls/drawing/UiBorders.h"
#include "platform/widgets/controls/Keys.h"
#include "platform/widgets/forms/Form.h"
#include "platform/widgets/graphics/Themes.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedValueRollback>

namespace {

/// Tells a button's siblings that it went down, or that its group or `AllowAllUp` has changed.
struct GroupEvent : QEvent {
    static constexpr auto eventType = QEvent::Type(0x2421);

    explicit GroupEvent(const TUiButton& button)
        : QEvent(eventType)
        , sender(button)
    {
    }

    const TUiButton& sender;
};

} // namespace

TUiButton::TUiButton(QWidget* parent)
    : TUiCustomButton(parent)
{
    SetSize(75, 25);
    SetParentColor(false);
    SetColor(clBtnFace);
}

void TUiButton::SetAlignment(TAlignment alignment)
{
    if (assign(m_alignment, alignment))
        update();
}

void TUiButton::SetGroupIndex(int index)
{
    if (assign(m_groupIndex, index))
        sendGroupMessage();
}

void TUiButton::SetAllowAllUp(bool on)
{
    if (assign(m_allowAllUp, on))
        sendGroupMessage();
}

void TUiButton::SetFrameColor(TColor color)
{
    if (assign(m_frameColor, color))
        update();
}

void TUiButton::SetShowDownPattern(bool on)
{
    if (assign(m_showDownPattern, on))
        update();
}

void TUiButton::SetShowFocusRect(bool on)
{
    if (assign(m_showFocusRect, on))
        update();
}

void TUiButton::SetDown(bool on)
{
    const bool heldDown = m_down && !m_allowAllUp && m_groupIndex != 0;
    if (heldDown || !assign(m_down, on && m_groupIndex != 0))
        return;
    update();
    if (m_down)
        sendGroupMessage();
}

void TUiButton::SetDefault(bool on)
{
    m_default = on;
    if (TForm* form = ParentForm())
        form->AnnounceFocus();
}

void TUiButton::SetHotTrack(bool on)
{
    TUiCustomButton::SetHotTrack(on);
    SetTransparent(on);
}

void TUiButton::sendGroupMessage()
{
    if (m_groupIndex == 0 || !Parent())
        return;
    for (const TControl* sibling : Parent()->Controls()) {
        GroupEvent event(*this);
        QCoreApplication::sendEvent(&sibling->Widget(), &event);
    }
}

void TUiButton::customEvent(QEvent* event)
{
    if (event->type() != GroupEvent::eventType)
        return;
    const TUiButton& sender = static_cast<GroupEvent*>(event)->sender;
    if (&sender == this || sender.m_groupIndex != m_groupIndex)
        return;
    if (sender.m_down && assign(m_down, false))
        update();
    m_allowAllUp = sender.m_allowAllUp;
}

void TUiButton::DefineProperties(TFiler& filer)
{
    TUiCustomButton::DefineProperties(filer);
    filer.defineObsolete("FrameFlat", [this](const QString& text) { SetHotTrack(valueFromText<bool>(text)); });
}

bool TUiButton::Active() const
{
    QWidget* focused = window()->focusWidget();
    return qobject_cast<TUiButton*>(focused) || qobject_cast<QPushButton*>(focused) ? focused == this : m_default;
}

void TUiButton::ClickButton()
{
    if (m_groupIndex != 0)
        SetDown(!m_down);
    m_clicking = true;
    // The handler may free the button.
    const auto done = qScopeGuard([button = QPointer(this)] {
        if (button) {
            button->m_clicking = false;
            button->InvalidateState();
        }
    });
    Click();
}

void TUiButton::Click()
{
    if (TForm* form = ParentForm())
        form->SetModalResult(m_modalResult);
    TUiCustomButton::Click();
}

void TUiButton::KeyDown(int& key, Qt::KeyboardModifiers modifiers)
{
    if (key == Qt::Key_Space && !modifiers.testFlag(Qt::AltModifier)) {
        m_keyToggle = true;
        SetShowDown(true);
    }
    TUiCustomButton::KeyDown(key, modifiers);
}

void TUiButton::KeyUp(int& key, Qt::KeyboardModifiers modifiers)
{
    if (key == Qt::Key_Space) {
        SetShowDown(false);
        if (m_keyToggle)
            ClickButton();
    }
    TUiCustomButton::KeyUp(key, modifiers);
}

// A menu that opens takes the keyboard but leaves the window its focus: the button stays pressed under its menu.
void TUiButton::focusOutEvent(QFocusEvent* event)
{
    TUiCustomButton::focusOutEvent(event);
    if (event->reason() == Qt::PopupFocusReason)
        return;
    m_keyToggle = false;
    SetShowDown(false);
}

bool TUiButton::DialogKey(int key, Qt::KeyboardModifiers modifiers)
{
    const bool meant = isEnterKey(key) ? Active() : key == Qt::Key_Escape && m_cancel;
    if (!meant || modifiers & ~Qt::KeypadModifier || !CanFocus())
        return false;
    const QScopedValueRollback keyClick(m_keyClick, !m_dropDownOnEnter);
    Click();
    return true;
}

bool TUiButton::DialogChar(char32_t character)
{
    const bool meant = CanFocus() && IsAccel(character, Caption());
    if (meant)
        Click();
    return meant;
}

TRect TUiButton::GetCaptionRect() const
{
    const int shift = isPressed() && !HotTrack() && !UseThemes();
    return ClientRect().inflated(-5).moved(shift, shift);
}

void TUiButton::DrawButtonCaption(TCanvas& canvas) const
{
    DrawCaptionText(canvas, GetCaptionRect(),
                    toQtAlignment(mirroredIf(UseRightToLeftAlignment(), m_alignment)) | captionFormat);
}

TRect TUiButton::drawFace(TCanvas& canvas) const
{
    const bool grouped = m_groupIndex != 0;
    const bool emphasised = !grouped && (Active() || Focused()) && !ShowDown();
    if (UseThemes()) {
        TThemeState state = emphasised ? TThemeState::Defaulted : TThemeState::Normal;
        if (!Enabled())
            state = TThemeState::Disabled;
        else if (isPressed())
            state = TThemeState::Pressed;
        else if (MouseOver())
            state = TThemeState::Hot;
        DrawThemed(canvas, TThemePart::PushButton, ClientRect(), state);
        return ClientRect();
    }

    TButtonLook look{Color(),
                     Parent() ? Parent()->Color() : clBtnFace,
                     m_frameColor,
                     Enabled(),
                     isPressed(),
                     grouped,
                     emphasised || (!grouped && m_clicking),
                     {}};
    if (!HotTrack())
        return DrawClassicFace(canvas, ClientRect(), look);
    if (MouseOver())
        look.ring = HotTrackColors(HotTrackColor(), HotTrackColorType());
    else if (emphasised)
        look.ring = FocusRingColors(Color(), HighlightColor());
    return DrawHotTrackFace(canvas, ClientRect(), look);
}

void TUiButton::Paint(TCanvas& canvas)
{
    const TRect face = drawFace(canvas);
    if (m_groupIndex != 0 && m_down && m_showDownPattern)
        canvas.FillRect(face, BuildDownPattern(Color()));
    DrawButtonCaption(canvas);
    if (const int shift = m_groupIndex != 0 && isPressed(); Focused() && m_showFocusRect)
        DrawDottedFocusRect(canvas, ClientRect().inflated(HotTrack() || UseThemes() ? -3 : -4).moved(shift, shift));
}
