#include "controls/status/UiCustomStatusPane.h"

#include "controls/common/UiBlinkingControlsList.h"
#include "controls/common/UiSchemes.h"
#include "controls/drawing/UiBorders.h"
#include "controls/status/UiStatusBar.h"
#include "platform/widgets/components/Filer.h"
#include "platform/widgets/graphics/Themes.h"

TUiCustomStatusPane::TUiCustomStatusPane(QWidget* parent)
    : TGraphicControl(parent)
{
    m_fillColor = Color();
    SetSize(100, 20);
    TUiBlinkingControlsList::Instance().Add(*this);
}

TUiCustomStatusPane::~TUiCustomStatusPane()
{
    TUiBlinkingControlsList::Instance().Remove(*this);
    TUiBlinkingControlsList::ReleaseBlinkingList();
}

void TUiCustomStatusPane::SetAlignment(TAlignment alignment)
{
    if (assign(m_alignment, alignment))
        update();
}

void TUiCustomStatusPane::SetDefaultWidth(int width)
{
    if (assign(m_defaultWidth, width))
        AdjustSize();
}

void TUiCustomStatusPane::SetBlinking(bool on)
{
    if (assign(m_blinking, on))
        Blink(false);
}

void TUiCustomStatusPane::SetBlinkColor(TColor color)
{
    if (assign(m_blinkColor, color))
        update();
}

void TUiCustomStatusPane::SetBorderWidth(int width)
{
    if (assign(m_borderWidth, width))
        update();
}

void TUiCustomStatusPane::SetCaptionOffset(int offset)
{
    if (assign(m_captionOffset, offset))
        TextChanged();
}

void TUiCustomStatusPane::SetFillColor(TColor color)
{
    if (!assign(m_fillColor, color))
        return;
    m_parentFillColor = false;
    update();
}

void TUiCustomStatusPane::SetParentFillColor(bool on)
{
    if (assign(m_parentFillColor, on))
        ColorChanged();
}

void TUiCustomStatusPane::SetTransparent(bool on)
{
    if (assign(m_transparent, on))
        update();
}

void TUiCustomStatusPane::SetFlatColor(TColor color)
{
    if (assign(m_flatColor, color))
        update();
}

void TUiCustomStatusPane::SetFlatColorAdjustment(int adjustment)
{
    if (assign(m_flatColorAdjustment, adjustment))
        update();
}

void TUiCustomStatusPane::SetFrameStyle(TFrameStyle style)
{
    if (assignFrameStyle(m_frameStyle, style))
        update();
}

int TUiCustomStatusPane::BlinkIntervalOff() const
{
    return TUiBlinkingControlsList::Instance().IntervalOff;
}

void TUiCustomStatusPane::SetBlinkIntervalOff(int milliseconds)
{
    TUiBlinkingControlsList::Instance().IntervalOff = milliseconds;
}

int TUiCustomStatusPane::BlinkIntervalOn() const
{
    return TUiBlinkingControlsList::Instance().IntervalOn;
}

void TUiCustomStatusPane::SetBlinkIntervalOn(int milliseconds)
{
    TUiBlinkingControlsList::Instance().IntervalOn = milliseconds;
}

void TUiCustomStatusPane::Blink(bool on)
{
    m_blinkOn = on;
    update();
}

bool TUiCustomStatusPane::event(QEvent* event)
{
    if (event->type() == BlinkQueryEvent)
        event->setAccepted(m_blinking);
    else if (event->type() == TBlinkEvent::eventType)
        Blink(m_blinking && static_cast<TBlinkEvent*>(event)->On);
    else if (!ReachesSizeGrip() || !statusBar()->HandleSizeGrip(*this, *event))
        return TGraphicControl::event(event);
    return true;
}

bool TUiCustomStatusPane::ExecuteAction(TAction& action)
{
    const bool taken = m_autoHint && qobject_cast<THintAction*>(&action);
    if (taken)
        SetCaption(action.Hint());
    return taken;
}

void TUiCustomStatusPane::CustomFramingChanged()
{
    if (m_frameLink.takes(fcpFrameStyle))
        SetFrameStyle(FrameController()->FrameStyle());
    if (m_frameLink.takes(fcpFrameColor)) {
        SetFlatColor(FrameController()->FrameColor());
        SetFlatColorAdjustment(0);
    }
    if (m_frameLink.takes(fcpColor))
        SetFillColor(FrameController()->Color());
    if (m_frameLink.takes(fcpParentColor))
        SetParentColor(FrameController()->ParentColor());
}

void TUiCustomStatusPane::DefineProperties(TFiler& filer)
{
    TGraphicControl::DefineProperties(filer);
    filer.storeIf("FillColor", !m_parentFillColor);
    filer.declareDefault("BlinkIntervalOff", 500);
    filer.declareDefault("BlinkIntervalOn", 500);
}

void TUiCustomStatusPane::Loaded()
{
    if (!ParentColor())
        SetTransparent(false);
    AdjustSize();
}

void TUiCustomStatusPane::TextChanged()
{
    AdjustSize();
    update();
}

void TUiCustomStatusPane::ColorChanged()
{
    if (m_parentFillColor)
        m_fillColor = Color();
    update();
}

bool TUiCustomStatusPane::CanAutoSize(QSize& size) const
{
    size.setWidth(GetAutoWidth());
    return true;
}

int TUiCustomStatusPane::GetAutoWidth() const
{
    if (Caption().isEmpty())
        return m_defaultWidth;
    return 2 * m_borderWidth + MeasureText(Font(), Caption(), Width(), Qt::TextExpandTabs).width() + m_captionOffset
           + 6;
}

TRect TUiCustomStatusPane::GetPaneRect() const
{
    return ClientRect().inflated(-m_borderWidth - BorderThickness(m_frameStyle));
}

TUiStatusBar* TUiCustomStatusPane::statusBar() const
{
    return qobject_cast<TUiStatusBar*>(parentWidget());
}

bool TUiCustomStatusPane::isThemed() const
{
    return statusBar() && statusBar()->UseThemes();
}

bool TUiCustomStatusPane::ReachesSizeGrip() const
{
    return statusBar() && statusBar()->ShowSizeGrip() && BoundsRect().Right >= statusBar()->ClientRect().Right;
}

void TUiCustomStatusPane::Paint(TCanvas& canvas)
{
    DrawFrame(canvas);
    DrawCaption(canvas, Caption());
}

void TUiCustomStatusPane::DrawFrame(TCanvas& canvas) const
{
    if (isThemed())
        return DrawThemed(canvas, TThemePart::StatusPane, ClientRect());

    canvas.FillRect(ClientRect(), m_transparent ? clNone : Color());
    const TRect frame = ClientRect().inflated(-m_borderWidth);
    if (const TUiStatusBar* bar = statusBar(); bar && bar->VisualStyle() == vsGradient) {
        if (Left() > bar->BorderWidth() + bar->Padding().Left)
            canvas.Line({frame.Left, frame.Top + 1}, {frame.Left, frame.Bottom - 1},
                        SchemeFrameColor(bar->GradientColorStyle()));
    } else if (m_frameStyle == fsFlat) {
        DrawSoftOutline(canvas, frame, ShiftLuminance(m_flatColor, m_flatColorAdjustment));
    } else {
        DrawStyledBorder(canvas, frame, m_frameStyle);
    }
}

void TUiCustomStatusPane::DrawCaption(TCanvas& canvas, const QString& text) const
{
    DrawField(canvas, GetPaneRect(), text, m_alignment, CurrentColor());
}

void TUiCustomStatusPane::DrawField(TCanvas& canvas, const TRect& rect, const QString& text, TAlignment alignment,
                                    TColor color) const
{
    const QSize size = TextExtent(Font(), text);
    const int lefts[] = {rect.Left + m_captionOffset + 1, rect.Right - m_captionOffset - 1 - size.width(),
                         rect.center().x() - size.width() / 2};
    canvas.FillRect(rect, m_transparent || isThemed() ? clNone : m_fillColor);
    canvas.Font.Color = Enabled() ? color : clGrayText;
    canvas.TextRect(
        rect, {lefts[mirroredIf(UseRightToLeftAlignment(), alignment)], rect.Top + (rect.height() - size.height()) / 2},
        text);
}
