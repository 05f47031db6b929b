#include "controls/buttons/UiCustomGlyphButton.h"

#include "controls/common/UiOldPropReader.h"
#include "controls/drawing/UiBorders.h"

#include <QScopeGuard>
#include <QScopedValueRollback>

TUiCustomGlyphButton::TUiCustomGlyphButton(int glyphCount, QWidget* parent)
    : TUiCustomButton(parent)
    , m_glyphCount(glyphCount)
{
    SetAutoSize(true);
}

void TUiCustomGlyphButton::SetAlignment(TAlignment alignment)
{
    if (assign(m_alignment, alignment))
        update();
}

void TUiCustomGlyphButton::SetCustomGlyphs(const TBitmap& glyphs)
{
    if (assign(m_customGlyphs, glyphs))
        glyphSourceChanged();
}

void TUiCustomGlyphButton::SetUseCustomGlyphs(bool on)
{
    if (assign(m_useCustomGlyphs, on))
        update();
}

void TUiCustomGlyphButton::SetTransparentColor(TColor color)
{
    if (assign(m_transparentColor, color))
        update();
}

void TUiCustomGlyphButton::SetWinMaskColor(TColor color)
{
    if (assign(m_winMaskColor, color))
        update();
}

void TUiCustomGlyphButton::SetFrameColor(TColor color)
{
    if (assign(m_frameColor, color))
        update();
}

void TUiCustomGlyphButton::SetFillColor(TColor color)
{
    if (assign(m_fillColor, color))
        update();
}

void TUiCustomGlyphButton::SetFocusColor(TColor color)
{
    if (assign(m_focusColor, color))
        update();
}

void TUiCustomGlyphButton::SetDisabledColor(TColor color)
{
    if (assign(m_disabledColor, color))
        update();
}

void TUiCustomGlyphButton::SetReadOnly(bool on)
{
    if (assign(m_readOnly, on))
        update();
}

void TUiCustomGlyphButton::SetReadOnlyColor(TColor color)
{
    if (assign(m_readOnlyColor, color))
        update();
}

void TUiCustomGlyphButton::SetReadOnlyColorOnFocus(bool on)
{
    if (assign(m_readOnlyColorOnFocus, on))
        update();
}

void TUiCustomGlyphButton::SetHotTrackStyle(TUiButtonHotTrackStyle style)
{
    if (assign(m_hotTrackStyle, style))
        update();
}

const TImageList* TUiCustomGlyphButton::GlyphImages() const
{
    const TImageList* images = CustomGlyphImages();
    return images && !images->Size().isEmpty() && images->Count() > 0 ? images : nullptr;
}

void TUiCustomGlyphButton::glyphSourceChanged()
{
    SetUseCustomGlyphs(GlyphImages() || !m_customGlyphs.isNull());
    update();
}

QSize TUiCustomGlyphButton::GlyphSize() const
{
    if (!m_useCustomGlyphs)
        return {13, 13};
    return GlyphImages() ? GlyphImages()->Size()
                         : QSize(m_customGlyphs.width() / m_glyphCount, m_customGlyphs.height());
}

TBitmap TUiCustomGlyphButton::CopyGlyphCell(int cell) const
{
    return m_customGlyphs.copy(QRect(QPoint(cell * GlyphSize().width(), 0), GlyphSize()));
}

void TUiCustomGlyphButton::DrawCustomGlyph(TCanvas& canvas, QPoint topLeft, const TBitmap& glyph) const
{
    canvas.Draw(topLeft,
                withColorReplaced(withColorReplaced(glyph, m_transparentColor, clNone), m_winMaskColor, clWindow));
}

void TUiCustomGlyphButton::ApplyFrameController()
{
    if (!m_frameLink.isActive())
        return;
    const TUiFrameController& controller = *FrameController();
    const auto take = [this](TUiFrameControllerProperty property, auto& field, auto value) {
        if (m_frameLink.takes(property))
            field = value;
    };
    SetHotTrack(true);
    take(fcpColor, m_fillColor, controller.Color());
    take(fcpFrameColor, m_frameColor, controller.FrameColor());
    take(fcpFocusColor, m_focusColor, controller.FocusColor());
    take(fcpDisabledColor, m_disabledColor, controller.DisabledColor());
    take(fcpReadOnlyColor, m_readOnlyColor, controller.ReadOnlyColor());
    take(fcpReadOnlyColorOnFocus, m_readOnlyColorOnFocus, controller.ReadOnlyColorOnFocus());
    take(fcpFrameHotTrack, m_hotTrackStyle, controller.FrameHotTrack() ? htsFrame : htsInterior);
    if (m_frameLink.takes(fcpFrameHotColor) && m_hotTrackStyle == htsFrame)
        SetHotTrackColor(controller.FrameHotColor());
    update();
}

void TUiCustomGlyphButton::DefineProperties(TFiler& filer)
{
    TUiCustomButton::DefineProperties(filer);
    filer.defineObsolete("Flat", [this](const QString& text) { SetHotTrack(valueFromText<bool>(text)); });
    filer.storeIf("Checked", !Action() || Action()->Checked() != GetChecked());
}

void TUiCustomGlyphButton::ActionChange(const TActionChange& change)
{
    TUiCustomButton::ActionChange(change);
    const QScopedValueRollback silent(m_clicksDisabled, true);
    if (change.takes(&TActionState::Checked, GetChecked()))
        SetChecked(change.now.Checked);
}

void TUiCustomGlyphButton::MouseDown(const TMouse& mouse)
{
    m_usingMouse = true;
    TUiCustomButton::MouseDown(mouse);
}

void TUiCustomGlyphButton::MouseUp(const TMouse& mouse)
{
    const auto done = qScopeGuard([this] { m_usingMouse = false; });
    TUiCustomButton::MouseUp(mouse);
}

void TUiCustomGlyphButton::KeyPress(char32_t& character)
{
    if (!m_tabOnEnter || !TurnEnterIntoTab(character))
        TUiCustomButton::KeyPress(character);
}

void TUiCustomGlyphButton::TextChanged()
{
    AdjustBounds();
    update();
}

bool TUiCustomGlyphButton::event(QEvent* event)
{
    // Qt polishes every control of a window, shown or hidden, when the window is made.
    if (event->type() == QEvent::Polish)
        startSizing();
    return TUiCustomButton::event(event);
}

void TUiCustomGlyphButton::startSizing()
{
    m_sizing = true;
    AdjustBounds();
}

void TUiCustomGlyphButton::AdjustBounds()
{
    // Not before: shrunk around a caption that is still to come, it would wrap that at every word.
    if (!AutoSize() || Loading() || !m_sizing)
        return;
    const int besideText = 2 + GlyphSize().width() + 4;
    const int room = std::max(Width() - besideText, Designing() ? 100 : 2);
    const QSize text = MeasureText(Font(), Caption(), room, captionFormat);
    const int width = text.width() + besideText;
    SetBounds(TRect::fromSize(glyphIsOnTheRight() ? BoundsRect().Right - width : Left(), Top(), width,
                              std::max(GlyphSize().height(), text.height()) + 2));
}

TRect TUiCustomGlyphButton::GetHotTrackRect() const
{
    const QSize glyph = GlyphSize();
    const int tops[] = {2, (Height() - glyph.height()) / 2, Height() - glyph.height() - 2};
    return TRect::fromSize(glyphIsOnTheRight() ? Width() - glyph.width() : 0, tops[AlignmentVertical()], glyph.width(),
                           glyph.height());
}

void TUiCustomGlyphButton::Paint(TCanvas& canvas)
{
    DrawGlyphImage(canvas, GetHotTrackRect());
    const TRect caption =
        ShrinkSides(ClientRect().inflated(-1), GlyphSize().width() + 4, glyphIsOnTheRight() ? sdRight : sdLeft);
    DrawCaptionText(canvas, caption,
                    captionFormat | toQtAlignment(mirroredIf(UseRightToLeftAlignment(), taLeftJustify)));
    if (Focused() && !Caption().isEmpty())
        DrawDottedFocusRect(canvas, caption.inflated(1));
}
