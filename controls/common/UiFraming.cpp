#include "controls/common/UiFraming.h"

#include "controls/common/UiOldPropReader.h"
#include "controls/drawing/UiBorders.h"
#include "platform/widgets/graphics/ClassicParts.h"
#include "platform/widgets/graphics/Themes.h"

#include <QScopedValueRollback>

void TUiFraming::SetDisabledColor(TColor color)
{
    if (assign(m_disabledColor, color))
        UpdateColors();
}

void TUiFraming::SetFocusColor(TColor color)
{
    if (assign(m_focusColor, color))
        UpdateColors();
}

void TUiFraming::SetReadOnlyColor(TColor color)
{
    if (assign(m_readOnlyColor, color))
        UpdateColors();
}

void TUiFraming::SetReadOnlyColorOnFocus(bool on)
{
    if (assign(m_readOnlyColorOnFocus, on))
        UpdateColors();
}

void TUiFraming::SetFrameColor(TColor color)
{
    if (assign(m_frameColor, color))
        RepaintFrame();
}

void TUiFraming::SetFrameHotColor(TColor color)
{
    if (assign(m_frameHotColor, color))
        RepaintFrame();
}

void TUiFraming::SetFrameHotStyle(TFrameStyle style)
{
    if (assignFrameStyle(m_frameHotStyle, style))
        RepaintFrame();
}

void TUiFraming::SetFrameSides(TSides sides)
{
    if (assign(m_frameSides, sides))
        RepaintFrame();
}

void TUiFraming::SetFrameStyle(TFrameStyle style)
{
    if (assignFrameStyle(m_frameStyle, style))
        RepaintFrame();
}

void TUiFraming::SetFrameVisible(bool on)
{
    if (!assign(m_frameVisible, on))
        return;
    FrameVisibleChanged();
    RepaintFrame();
}

void TUiFraming::SetFramingPreference(TFramingPreference preference)
{
    if (assign(m_framingPreference, preference))
        RepaintFrame();
}

void TUiFraming::SetFrameHotTrack(bool on)
{
    if (!assign(m_frameHotTrack, on))
        return;
    if (on)
        SetFrameVisible(true);
    if (on && !m_control.Loading())
        m_frameSides = allSides;
    RepaintFrame();
}

bool TUiFraming::UseThemes() const
{
    return m_framingPreference == fpXPThemes && ThemesEnabled();
}

void TUiFraming::FrameVisibleChanged()
{
    if (m_frameVisible)
        m_control.SetCtl3D(true);
}

void TUiFraming::RepaintFrame()
{
    RedrawNonClientFrame(m_control.Widget());
}

void TUiFraming::UpdateColors()
{
    if (m_control.Loading())
        return;
    const QScopedValueRollback own(m_settingStateColor, true);
    if (!m_control.Enabled())
        m_control.SetColor(m_disabledColor);
    else if (IsReadOnly() && (!m_entered || m_readOnlyColorOnFocus))
        m_control.SetColor(m_readOnlyColor);
    else
        m_control.SetColor(m_entered ? m_focusColor : m_plainColor);
}

void TUiFraming::UpdateFrame(bool viaMouse, bool active)
{
    (viaMouse ? m_hovered : m_entered) = active;
    RepaintFrame();
    UpdateColors();
}

void TUiFraming::NoteColor()
{
    if (m_settingStateColor)
        return;
    if (m_focusColor == m_plainColor)
        m_focusColor = m_control.Color();
    m_plainColor = m_control.Color();
}

void TUiFraming::DrawFrame(TCanvas& canvas, QSize size) const
{
    const TRect bounds{0, 0, size.width(), size.height()};
    const TColor color = m_control.Color();
    if (HasCustomFrame())
        return DrawControlFrame(canvas, size, CurrentFrameStyle(), color, CurrentFrameColor(), m_frameSides, false);

    DrawEdgeBand(canvas, bounds, color, color, 2, allSides);
    if (ThemesEnabled())
        DrawThemed(canvas, TThemePart::EditFrame, bounds, m_entered ? TThemeState::Defaulted : TThemeState::Normal);
    else if (m_control.Ctl3D())
        DrawSunkenEdge(canvas, bounds);
    else
        canvas.FrameRect(bounds, clWindowFrame);
}

void TUiFraming::DefineFramingProperties(TFiler& filer)
{
    const QWidget& widget = m_control.Widget();
    if (widget.property("FrameController").value<QObject*>())
        TUiFrameController::DefineControlledProperties(filer, TUiFrameController::ReadNotifications(widget));
    filer.storeIf("Color", m_control.Enabled());
    filer.storeIf("FocusColor", ColorToRGB(m_focusColor) != ColorToRGB(m_control.Color()));
    DefineOldFrameProperties(filer, *this);
}
