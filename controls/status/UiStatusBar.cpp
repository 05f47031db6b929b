#include "controls/status/UiStatusBar.h"

#include "controls/common/UiSchemes.h"
#include "controls/drawing/UiBorders.h"
#include "platform/widgets/components/Filer.h"
#include "platform/widgets/forms/Form.h"
#include "platform/widgets/graphics/Themes.h"

#include <QWindow>

TUiStatusBar::TUiStatusBar(QWidget* parent)
    : TUiCustomPanel(parent)
{
    ApplyAutoStyle();
    SetAlign(alBottom);
}

void TUiStatusBar::SetShowSizeGrip(bool on)
{
    if (assign(m_showSizeGrip, on))
        update();
}

void TUiStatusBar::SetSimpleCaption(const QString& caption)
{
    if (assign(m_simpleCaption, caption))
        update();
}

void TUiStatusBar::SetSimpleFrameStyle(TFrameStyle style)
{
    if (assignFrameStyle(m_simpleFrameStyle, style))
        update();
}

void TUiStatusBar::SetSimpleStatus(bool on)
{
    m_simpleStatus = on;
    const AlignLock lock(*this);
    for (TControl* pane : Controls())
        pane->SetVisible(!on);
    update();
}

void TUiStatusBar::SetBorderInner(TFrameStyleEx style)
{
    m_autoStyle &= style == BorderInner();
    TUiCustomPanel::SetBorderInner(style);
}

void TUiStatusBar::SetBorderOuter(TFrameStyleEx style)
{
    m_autoStyle &= style == BorderOuter();
    TUiCustomPanel::SetBorderOuter(style);
}

void TUiStatusBar::SetBorderSides(TSides sides)
{
    m_autoStyle &= sides == BorderSides();
    TUiCustomPanel::SetBorderSides(sides);
}

void TUiStatusBar::ApplyAutoStyle()
{
    TUiCustomPanel::SetBorderInner(fsNone);
    TUiCustomPanel::SetBorderOuter(fsNone);
    TUiCustomPanel::SetBorderSides(allSides);
    SetHeight(19);
    SetBorderWidth(0);
}

void TUiStatusBar::Loaded()
{
    if (m_autoStyle)
        ApplyAutoStyle();
    m_lastWidth = 0;
}

void TUiStatusBar::DefineProperties(TFiler& filer)
{
    TUiCustomPanel::DefineProperties(filer);
    for (const char* name : {"BorderInner", "BorderOuter", "BorderSides", "BorderWidth"})
        filer.storeAlways(name);
}

TRect TUiStatusBar::ClientRect() const
{
    if (!ThemesEnabled())
        return m_simpleStatus ? TRect{0, 2, Width(), Height() + 1} : TRect{-1, 1, Width() + 1, Height() + 1};
    return m_simpleStatus ? TRect{1, 1, Width() - 1, Height()} : GetPaintRect();
}

void TUiStatusBar::AlignControls(TRect rect)
{
    if (!m_locked || !Designing())
        TUiCustomPanel::AlignControls(rect);
}

void TUiStatusBar::ThemeChanged()
{
    TUiCustomPanel::ThemeChanged();
    Realign();
}

void TUiStatusBar::Resize()
{
    TUiCustomPanel::Resize();
    const int before = std::exchange(m_lastWidth, Width());
    if (!m_autoScalePanes || before == 0)
        return;
    const AlignLock lock(*this);
    for (TControl* pane : Controls()) {
        const long double share = float(pane->Width()) / float(before);
        pane->SetWidth(pane->Width() + Round((Width() - before) * share));
    }
}

bool TUiStatusBar::HasSizeGrip() const
{
    const TForm* form = ParentForm();
    return m_showSizeGrip && form && form->IsSizeable() && !form->isMaximized();
}

bool TUiStatusBar::HandleSizeGrip(QWidget& under, const QEvent& event)
{
    if ((event.type() != QEvent::MouseMove && event.type() != QEvent::MouseButtonPress) || Designing())
        return false;
    const auto& mouse = static_cast<const QMouseEvent&>(event);
    const bool onGrip = HasSizeGrip() && under.mapTo(this, mouse.position()).x() >= Width() - 13;
    if (onGrip)
        under.setCursor(Qt::SizeFDiagCursor);
    else if (under.cursor().shape() == Qt::SizeFDiagCursor)
        under.unsetCursor();
    if (!onGrip || mouse.button() != Qt::LeftButton)
        return false;
    window()->windowHandle()->startSystemResize(Qt::RightEdge | Qt::BottomEdge);
    return true;
}

TGradientColors TUiStatusBar::GetGradientColors() const
{
    if (GradientColorStyle() == gcsCustom)
        return {GradientColorStop(), GradientColorStart()};
    const TSchemeColors scheme = SchemeGradientColors(GradientColorStyle());
    return {scheme.Stop, scheme.Start};
}

void TUiStatusBar::Paint(TCanvas& canvas)
{
    const TRect rect = ShrinkSides(ClientRect(), 1, sdBottom);
    if (UseThemes()) {
        DrawThemed(canvas, TThemePart::StatusBar, GetPaintRect());
        if (m_simpleStatus)
            canvas.DrawText(ClientRect(), m_simpleCaption, Qt::AlignVCenter | Qt::TextSingleLine);
    } else {
        TUiCustomPanel::Paint(canvas);
        if (m_simpleStatus) {
            DrawSimpleFrame(canvas, rect);
            const TRect inside = rect.inflated(-1);
            canvas.TextRect(inside, {inside.Left + 2, inside.Top + (inside.height() - TextHeight(Font())) / 2},
                            m_simpleCaption);
        }
    }
    if (HasSizeGrip())
        drawSizeGrip(canvas, rect);
}

void TUiStatusBar::DrawSimpleFrame(TCanvas& canvas, const TRect& rect) const
{
    if (VisualStyle() == vsClassic && m_simpleFrameStyle == fsFlat)
        DrawSoftOutline(canvas, rect, ShiftedFlatColor());
    else if (VisualStyle() == vsClassic)
        DrawStyledBorder(canvas, rect, m_simpleFrameStyle);
}

void TUiStatusBar::drawSizeGrip(TCanvas& canvas, const TRect& rect) const
{
    if (UseThemes())
        return DrawThemed(canvas, TThemePart::StatusGripper, {rect.Right - 20, rect.Top, rect.Right, rect.Bottom});

    const TSchemeColors scheme = SchemeGradientColors(GradientColorStyle());
    const bool gradient = VisualStyle() == vsGradient;
    for (const QPoint back : {QPoint(5, 12), {5, 8}, {5, 4}, {9, 8}, {9, 4}, {13, 4}}) {
        const TRect dot = TRect::fromSize(rect.Right - back.x(), rect.Bottom - back.y(), 2, 2);
        canvas.FillRect(dot, gradient ? scheme.Start : clBtnHighlight);
        canvas.FillRect(dot.moved(-1, -1), gradient ? scheme.Frame : clBtnShadow);
    }
}
