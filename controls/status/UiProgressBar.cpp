#include "controls/status/UiProgressBar.h"

#include "controls/drawing/UiBorders.h"
#include "controls/status/UiStatusBar.h"
#include "platform/widgets/components/Filer.h"
#include "platform/widgets/graphics/Themes.h"

TUiCustomProgressBar::TUiCustomProgressBar(QWidget* parent)
    : TGraphicControl(parent)
    , TProgressLook({.backColor = clWhite, .numSegments = 20, .showPercent = true})
{
    SetSize(200, 24);
}

void TUiCustomProgressBar::percentChanged()
{
    Q_EMIT OnChange(Percent());
    repaint();
}

void TUiCustomProgressBar::SetBarStyle(TBarStyle style)
{
    if (!assign(m_barStyle, style))
        return;
    SetShowPercent(style != bsLED);
    m_interiorOffset = style == bsLED;
    update();
}

void TUiCustomProgressBar::SetBevelWidth(int width)
{
    if (assign(m_bevelWidth, width))
        update();
}

void TUiCustomProgressBar::SetBorderColor(TColor color)
{
    if (assign(m_borderColor, color))
        update();
}

void TUiCustomProgressBar::SetBorderInner(TFrameStyleEx inner)
{
    if (assign(m_borderInner, inner))
        update();
}

void TUiCustomProgressBar::SetBorderOuter(TFrameStyleEx outer)
{
    if (assign(m_borderOuter, outer))
        update();
}

void TUiCustomProgressBar::SetBorderWidth(int width)
{
    if (assign(m_borderWidth, width))
        update();
}

void TUiCustomProgressBar::SetFlatColor(TColor color)
{
    if (assign(m_flatColor, color))
        update();
}

void TUiCustomProgressBar::SetFlatColorAdjustment(int adjustment)
{
    if (assign(m_flatColorAdjustment, adjustment))
        update();
}

void TUiCustomProgressBar::SetInteriorOffset(quint8 offset)
{
    if (assign(m_interiorOffset, offset))
        update();
}

void TUiCustomProgressBar::SetOrientation(TOrientation orientation)
{
    if (assign(m_orientation, orientation))
        update();
}

void TUiCustomProgressBar::SetThemeAware(bool on)
{
    if (assign(m_themeAware, on))
        update();
}

void TUiCustomProgressBar::barColorChanged()
{
    TFont tinted = Font();
    tinted.Color = BarColor();
    SetFont(tinted);
}

void TUiCustomProgressBar::SetBounds(const TRect& bounds)
{
    TGraphicControl::SetBounds(bounds);
    SetOrientation(Width() < Height() ? orVertical : orHorizontal);
}

void TUiCustomProgressBar::ApplyFrameController()
{
    if (m_frameLink.takes(fcpFrameStyle))
        SetBorderOuter(FrameController()->FrameStyle());
    if (m_frameLink.takes(fcpFrameColor)) {
        SetFlatColor(FrameController()->FrameColor());
        SetFlatColorAdjustment(0);
    }
    if (m_frameLink.takes(fcpColor))
        SetBackColor(FrameController()->Color());
    if (m_frameLink.takes(fcpParentColor))
        SetParentColor(FrameController()->ParentColor());
}

void TUiCustomProgressBar::DefineProperties(TFiler& filer)
{
    TGraphicControl::DefineProperties(filer);
    for (const char* name : {"BorderWidth", "InteriorOffset", "PartsComplete", "Percent", "TotalParts"})
        filer.storeAlways(name);
}

TUiStatusBar* TUiCustomProgressBar::statusBar() const
{
    return qobject_cast<TUiStatusBar*>(parentWidget());
}

bool TUiCustomProgressBar::event(QEvent* event)
{
    return (statusBar() && statusBar()->HandleSizeGrip(*this, *event)) || TGraphicControl::event(event);
}

void TUiCustomProgressBar::Paint(TCanvas& canvas)
{
    const bool themed = m_themeAware && ThemesEnabled() && (!statusBar() || statusBar()->UseThemes());
    TBarLook look = this->look(Percent());
    look.orientation = m_orientation;
    // The segments ask only the bar; its frame also asks a status bar that it stands on.
    look.themeAware = m_themeAware;
    DrawBar(canvas, themed ? drawThemedFrame(canvas) : drawClassicFrame(canvas), m_barStyle, look);
}

TRect TUiCustomProgressBar::drawThemedFrame(TCanvas& canvas) const
{
    TRect frame = ClientRect();
    if (statusBar()) {
        DrawThemed(canvas, TThemePart::StatusPane, frame);
        const int inset = std::max<int>(m_interiorOffset, 1);
        frame = frame.inflated(-inset - 2, -inset - 1);
    }
    DrawThemed(canvas, m_orientation == orVertical ? TThemePart::ProgressFrameVertical : TThemePart::ProgressFrame,
               frame);
    return frame.inflated(-m_interiorOffset - (m_barStyle == bsLED ? 1 : 3));
}

TRect TUiCustomProgressBar::drawClassicFrame(TCanvas& canvas) const
{
    canvas.FillRect(ClientRect(), m_borderColor);
    const TRect inside = DrawPanelBorders(canvas, ClientRect(),
                                          {.outer = m_borderOuter,
                                           .inner = m_borderInner,
                                           .width = m_borderWidth,
                                           .bevelWidth = m_bevelWidth,
                                           .color = m_borderColor,
                                           .flatColor = m_flatColor,
                                           .flatColorAdjustment = m_flatColorAdjustment,
                                           .fillColor = BackColor(),
                                           .parentColor = Parent() ? Parent()->Color() : clBtnFace,
                                           .softInnerFlat = true});
    return DrawEdgeBand(canvas, inside, BackColor(), BackColor(), m_interiorOffset, allSides);
}
