#include "controls/panels/UiCustomPanel.h"

#include "controls/common/UiOldPropReader.h"
#include "controls/common/UiSchemes.h"
#include "controls/common/UiServices.h"
#include "controls/drawing/UiBorders.h"
#include "controls/drawing/UiGradients.h"
#include "controls/panels/UiPanelDockManager.h"
#include "platform/widgets/graphics/Themes.h"

TUiCustomPanel::TUiCustomPanel(QWidget* parent)
    : TCustomControl(parent)
{
    SetParentColor(false);
    SetColor(clBtnFace);
    SetSize(185, 41);
}

void TUiCustomPanel::SetAlignment(TAlignment alignment)
{
    if (assign(m_alignment, alignment))
        update();
}

void TUiCustomPanel::SetAlignmentVertical(TAlignmentVertical vertical)
{
    if (assign(m_alignmentVertical, vertical))
        update();
}

void TUiCustomPanel::SetBevelWidth(int width)
{
    if (assign(m_bevelWidth, width))
        bordersChanged();
}

void TUiCustomPanel::SetBorderWidth(int width)
{
    if (assign(m_borderWidth, width))
        bordersChanged();
}

void TUiCustomPanel::SetBorderInner(TFrameStyleEx inner)
{
    if (assign(m_borderInner, inner))
        bordersChanged();
}

void TUiCustomPanel::SetBorderOuter(TFrameStyleEx outer)
{
    if (assign(m_borderOuter, outer))
        bordersChanged();
}

void TUiCustomPanel::SetBorderSides(TSides sides)
{
    if (assign(m_borderSides, sides))
        bordersChanged();
}

void TUiCustomPanel::SetBorderColor(TColor color)
{
    if (assign(m_borderColor, color))
        update();
}

void TUiCustomPanel::SetBorderHighlight(TColor color)
{
    if (assign(m_borderHighlight, color))
        update();
}

void TUiCustomPanel::SetBorderShadow(TColor color)
{
    if (assign(m_borderShadow, color))
        update();
}

void TUiCustomPanel::SetFlatColor(TColor color)
{
    if (assign(m_flatColor, color))
        update();
}

void TUiCustomPanel::SetFlatColorAdjustment(int adjustment)
{
    if (assign(m_flatColorAdjustment, adjustment))
        update();
}

void TUiCustomPanel::SetVisualStyle(TUiVisualStyle style)
{
    if (assign(m_visualStyle, style))
        update();
}

void TUiCustomPanel::SetGradientColorStyle(TUiGradientColorStyle style)
{
    if (assign(m_gradientColorStyle, style))
        update();
}

void TUiCustomPanel::SetGradientColorStart(TColor color)
{
    if (assign(m_gradientColorStart, color))
        gradientChanged();
}

void TUiCustomPanel::SetGradientColorStop(TColor color)
{
    if (assign(m_gradientColorStop, color))
        gradientChanged();
}

void TUiCustomPanel::SetGradientDirection(TGradientDirection direction)
{
    if (assign(m_gradientDirection, direction))
        gradientChanged();
}

void TUiCustomPanel::SetTransparent(bool on)
{
    if (assign(m_transparent, on))
        update();
}

void TUiCustomPanel::SetShowDockClientCaptions(bool on)
{
    if (assign(m_showDockClientCaptions, on))
        update();
}

void TUiCustomPanel::SetCaptionWordWrap(bool on)
{
    if (assign(m_captionWordWrap, on))
        update();
}

void TUiCustomPanel::SetCaptionMargin(int margin)
{
    if (assign(m_captionMargin, margin))
        update();
}

void TUiCustomPanel::SetCaptionMarginVertical(int vertical)
{
    if (assign(m_captionMarginVertical, vertical))
        update();
}

void TUiCustomPanel::SetFillClientArea(bool on)
{
    if (assign(m_fillClientArea, on))
        update();
}

void TUiCustomPanel::SetGridVisible(bool on)
{
    if (assign(m_gridVisible, on))
        update();
}

void TUiCustomPanel::SetGridPenColor(TColor color)
{
    if (assign(m_gridPenColor, color))
        update();
}

void TUiCustomPanel::SetGridPattern(TPanelGridPattern pattern)
{
    if (assign(m_gridPattern, pattern))
        update();
}

void TUiCustomPanel::SetGridStepX(quint16 x)
{
    if (assign(m_gridStepX, x))
        update();
}

void TUiCustomPanel::SetGridStepY(quint16 y)
{
    if (assign(m_gridStepY, y))
        update();
}

void TUiCustomPanel::SetFullRepaint(bool on)
{
    if (assign(m_fullRepaint, on))
        updateRepaintMode();
}

void TUiCustomPanel::bordersChanged()
{
    Realign();
    update();
}

void TUiCustomPanel::gradientChanged()
{
    update();
    InvalidateTransparentChildren(*this);
}

void TUiCustomPanel::updateRepaintMode()
{
    setAttribute(Qt::WA_StaticContents, !m_fullRepaint && Caption().isEmpty());
    update();
}

void TUiCustomPanel::resizeEvent(QResizeEvent* event)
{
    if (!testAttribute(Qt::WA_StaticContents))
        return;
    const QSize before = event->oldSize(), kept = before.boundedTo(size());
    const TRect inner = AdjustForBorders({0, 0, kept.width(), kept.height()}, true);
    if (Width() != before.width())
        update(TRect{inner.Right - GetRepaintMargin().x(), 0, Width(), Height()}.toQRect());
    if (Height() != before.height())
        update(TRect{0, inner.Bottom - GetRepaintMargin().y(), Width(), Height()}.toQRect());
}

QPoint TUiCustomPanel::GetCursorClientPos() const
{
    return mapFromGlobal(QCursor::pos());
}

TRect TUiCustomPanel::AdjustForBorders(TRect rect, bool includeBorderWidth) const
{
    const int frames = BorderThickness(m_borderOuter, m_bevelWidth) + BorderThickness(m_borderInner, m_bevelWidth);
    return ShrinkSides(rect.inflated(includeBorderWidth ? -m_borderWidth : 0), frames, m_borderSides);
}

bool TUiCustomPanel::UseThemes() const
{
    return m_visualStyle == vsWinXP && ThemesEnabled();
}

void TUiCustomPanel::SetBounds(const TRect& bounds)
{
    const TRect old = BoundsRect();
    const bool keepsBottom = Align() == alBottom && bounds.height() != old.height();
    const bool keepsRight = Align() == alRight && bounds.width() != old.width();
    TCustomControl::SetBounds(
        bounds.moved(keepsRight ? old.Right - bounds.Right : 0, keepsBottom ? old.Bottom - bounds.Bottom : 0));
}

void TUiCustomPanel::AdjustClientRect(TRect& rect) const
{
    TCustomControl::AdjustClientRect(rect);
    rect = rect.inflated(-m_borderWidth);
    if (DockSite())
        rect = AdjustForBorders(rect, false);
}

void TUiCustomPanel::AlignControls(TRect rect)
{
    TCustomControl::AlignControls(AdjustForBorders(rect, false));
}

void TUiCustomPanel::EnabledChanged()
{
    update();
    if (!Enabled())
        m_disabledChildren.clear();
    for (TControl* child : Controls()) {
        if (!Enabled() && !child->Enabled())
            m_disabledChildren.append(&child->Widget());
        child->SetEnabled(Enabled() && !m_disabledChildren.contains(&child->Widget()));
    }
}

void TUiCustomPanel::ThemeChanged()
{
    XPColorScheme = DetectXPColorScheme();
    update();
}

// The caption of the client that has the focus is highlighted.
void TUiCustomPanel::FocusChanged(QWidget*)
{
    if (DockManager())
        update();
}

std::unique_ptr<TDockTree> TUiCustomPanel::CreateDockManager()
{
    return std::make_unique<TUiPanelDockManager>(*this);
}

void TUiCustomPanel::ApplyFrameController()
{
    if (!m_frameLink.isActive())
        return;
    const TUiFrameController& controller = *FrameController();
    if (m_frameLink.takes(fcpFrameStyle))
        m_borderOuter = controller.FrameStyle();
    if (m_frameLink.takes(fcpFrameSides))
        m_borderSides = controller.FrameSides();
    if (m_frameLink.takes(fcpFrameColor)) {
        m_flatColor = controller.FrameColor();
        m_flatColorAdjustment = 0;
    }
    if (m_frameLink.takes(fcpColor))
        SetColor(controller.Color());
    if (m_frameLink.takes(fcpParentColor))
        SetParentColor(controller.ParentColor());
    if (m_frameLink.takes(fcpColor)) {
        m_borderHighlight = LightenColor(Color(), 100);
        m_borderShadow = DarkenColor(Color(), 50);
    }
    update();
}

void TUiCustomPanel::DefineProperties(TFiler& filer)
{
    TCustomControl::DefineProperties(filer);
    filer.defineObsolete("FrameSides", TUiOldPropReader::ReadSet);
    filer.defineObsolete("ThemeAware", TUiOldPropReader::ReadBoolean);
    filer.defineObsolete("UseGradients", [this](const QString& text) {
        if (valueFromText<bool>(text))
            SetVisualStyle(vsGradient);
    });
}

TGradientColors TUiCustomPanel::GetGradientColors() const
{
    if (m_gradientColorStyle == gcsCustom)
        return {m_gradientColorStart, m_gradientColorStop};
    return SchemeBarColors(m_gradientColorStyle);
}

std::pair<TColor, int> TUiCustomPanel::GetFlatColors() const
{
    if (m_visualStyle == vsGradient && m_gradientColorStyle != gcsCustom)
        return {SchemeFrameColor(m_gradientColorStyle), 0};
    return {m_flatColor, m_flatColorAdjustment};
}

// Only a panel that fills its client area lets the parent show through in its place.
void TUiCustomPanel::EraseBackground(TCanvas& canvas)
{
    if (!m_transparent || !m_fillClientArea)
        TCustomControl::EraseBackground(canvas);
}

void TUiCustomPanel::Paint(TCanvas& canvas)
{
    const auto [flatColor, adjustment] = GetFlatColors();
    const TRect inside = DrawPanelBorders(canvas, GetPaintRect(),
                                          {m_borderOuter, m_borderInner, m_borderWidth, m_borderSides, m_bevelWidth,
                                           m_borderColor, m_borderHighlight, m_borderShadow, flatColor, adjustment,
                                           Color(), Parent() ? Parent()->Color() : clBtnFace, m_transparent});
    if (!m_transparent && m_fillClientArea && m_visualStyle == vsGradient && !inside.isEmpty())
        DrawGradientRect(canvas, inside, m_gradientDirection, GetGradientColors().Start, GetGradientColors().Stop);
    if (m_gridVisible)
        DrawGrid(canvas, inside);
    DrawCaption(canvas, inside);
    Q_EMIT OnPaint(canvas);
}

void TUiCustomPanel::DrawCaption(TCanvas& canvas, TRect rect) const
{
    if (Caption().isEmpty())
        return;
    rect = rect.inflated(-m_captionMargin, -m_captionMarginVertical);
    const int format = toQtAlignment(m_alignment) | Qt::TextExpandTabs | Qt::TextShowMnemonic
                       | (m_captionWordWrap ? Qt::TextWordWrap : 0);
    const int height = MeasureText(Font(), Caption(), rect.width(), format).height();
    if (m_alignmentVertical == avCenter)
        rect.Top = (rect.Top + rect.Bottom - height) / 2;
    else if (m_alignmentVertical == avBottom)
        rect.Top = std::max(rect.Top, rect.Bottom - height - 1);
    if (!Enabled())
        canvas.Font.Color = clGrayText;
    canvas.DrawText(rect, Caption(), format);
}

void TUiCustomPanel::DrawGrid(TCanvas& canvas, const TRect& rect) const
{
    const auto linesAt = [](int from, int to, int step) {
        QList<int> positions;
        for (int position = from + step - 1; step > 0 && position < to; position += step)
            positions.append(position);
        return positions;
    };
    const QList<int> columns = linesAt(rect.Left, rect.Right, m_gridStepX),
                     rows = linesAt(rect.Top, rect.Bottom, m_gridStepY);
    const auto dots = [&](const QList<int>& xs, const QList<int>& ys) {
        for (const int x : xs) {
            for (const int y : ys)
                canvas.Pixel(x, y, m_gridPenColor);
        }
    };

    if (m_gridPattern == gpDots) {
        dots(columns, rows);
    } else if (m_gridPattern == gpDottedLines) {
        dots(columns, linesAt(rect.Top, rect.Bottom, 2));
        dots(linesAt(rect.Left, rect.Right, 2), rows);
    } else {
        for (const int x : columns)
            canvas.Line({x, rect.Top}, {x, rect.Bottom}, m_gridPenColor);
        for (const int y : rows)
            canvas.Line({rect.Left, y}, {rect.Right, y}, m_gridPenColor);
    }
}
