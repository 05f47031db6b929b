#include "controls/buttons/UiBitBtn.h"

#include "controls/drawing/UiBitmaps.h"
#include "platform/widgets/components/Filer.h"

namespace {

constexpr struct {
    const char* caption;
    const char* glyph;
    TModalResult result;
} kinds[] = {
    {"", "", mrNone},
    {"OK", "UICOMMON_OK", mrOk},
    {"Cancel", "UICOMMON_CANCEL", mrCancel},
    {"&Help", "UICOMMON_HELP", mrNone},
    {"&Yes", "UICOMMON_YES", mrYes},
    {"&No", "UICOMMON_NO", mrNo},
    {"&Close", "UICOMMON_CLOSE", mrNone},
    {"Abort", "UICOMMON_ABORT", mrAbort},
    {"&Retry", "UICOMMON_RETRY", mrRetry},
    {"&Ignore", "UICOMMON_IGNORE", mrIgnore},
    {"&All", "UICOMMON_ALL", mrAll},
};

const TBitmap& glyphOf(TBitBtnKind kind)
{
    static TBitmap cache[std::size(kinds)];
    if (cache[kind].isNull())
        cache[kind].load(QString(":/controls/buttons/glyphs/%1.png").arg(kinds[kind].glyph));
    return cache[kind];
}

bool isDefault(TBitBtnKind kind)
{
    return kind == bkOK || kind == bkYes;
}

bool isCancel(TBitBtnKind kind)
{
    return kind == bkCancel || kind == bkNo;
}

} // namespace

TBitBtnKind TUiBitBtn::Kind() const
{
    if (Default() != isDefault(m_kind) || Cancel() != isCancel(m_kind) || ModalResult() != kinds[m_kind].result
        || m_glyphModified)
        m_kind = bkCustom;
    return m_kind;
}

void TUiBitBtn::SetKind(TBitBtnKind kind)
{
    if (kind == Kind())
        return;
    if (kind != bkCustom) {
        SetDefault(isDefault(kind));
        SetCancel(isCancel(kind));
        if (!Loading() || Caption().isEmpty())
            SetCaption(kinds[kind].caption);
        SetModalResult(kinds[kind].result);
        SetGlyph(glyphOf(kind));
        m_glyphModified = false;
    }
    m_kind = kind;
    update();
}

void TUiBitBtn::SetGlyph(const TBitmap& glyph)
{
    m_glyph = glyph;
    m_glyphModified = true;
    if (!glyph.isNull() && glyph.width() % glyph.height() == 0) {
        const int cells = glyph.width() / glyph.height();
        SetNumGlyphs(cells <= 4 ? cells : 1);
    }
    update();
}

void TUiBitBtn::SetNumGlyphs(int count)
{
    if (assign(m_numGlyphs, std::clamp(count, 1, 4)))
        update();
}

void TUiBitBtn::SetMargin(int margin)
{
    if (margin >= -1 && assign(m_margin, margin))
        update();
}

void TUiBitBtn::SetLayout(TButtonLayout layout)
{
    if (assign(m_layout, layout))
        update();
}

void TUiBitBtn::SetSpacing(int spacing)
{
    if (assign(m_spacing, spacing))
        update();
}

void TUiBitBtn::SetImageIndex(int index)
{
    if (assign(m_imageIndex, index))
        update();
}

void TUiBitBtn::SetDisabledIndex(int index)
{
    if (assign(m_disabledIndex, index))
        update();
}

void TUiBitBtn::ChangeScale(int numerator, int denominator)
{
    const auto scaled = [=](int value) { return qRound(double(value) * numerator / denominator); };
    SetBounds(TRect::fromSize(scaled(Left()), scaled(Top()), scaled(Width()), scaled(Height())));
    SetMargin(scaled(m_margin));
    SetSpacing(scaled(m_spacing));
}

void TUiBitBtn::DefineProperties(TFiler& filer)
{
    TUiButton::DefineProperties(filer);
    for (const char* name : {"Glyph", "NumGlyphs", "Default", "Cancel", "ModalResult"})
        filer.storeIf(name, Kind() == bkCustom);
    filer.storeIf("Caption", Caption() != kinds[Kind()].caption);
}

void TUiBitBtn::ActionChange(const TActionChange& change)
{
    TUiButton::ActionChange(change);
    if (change.takes(&TActionState::ImageIndex, m_imageIndex))
        SetImageIndex(change.now.ImageIndex);
}

TButtonLayout TUiBitBtn::EffectiveLayout() const
{
    return m_layout == blGlyphLeft && UseRightToLeftAlignment() ? blGlyphRight : m_layout;
}

QSize TUiBitBtn::GetGlyphSize() const
{
    return hasImage() ? Images()->Size() : QSize(m_glyph.width() / m_numGlyphs, m_glyph.height());
}

int TUiBitBtn::centringOffset() const
{
    return (Height() - (GetGlyphSize().height() + CaptionHeight(TUiButton::GetCaptionRect().width()) + m_spacing)) / 2;
}

TRect TUiBitBtn::GetCaptionRect() const
{
    TRect rect = TUiButton::GetCaptionRect();
    if (!hasImage() && m_glyph.isNull())
        return rect;
    const QSize taken = GetGlyphSize() + QSize(m_margin + m_spacing, m_margin + m_spacing);
    const TButtonLayout layout = EffectiveLayout();
    if (layout == blGlyphLeft) {
        rect.Left += taken.width();
    } else if (layout == blGlyphRight) {
        rect.Right -= taken.width();
    } else if (m_margin < 0) {
        rect.Top += centringOffset() + (layout == blGlyphTop ? GetGlyphSize().height() : 0);
        rect.Bottom = rect.Top + CaptionHeight(rect.width());
    } else if (layout == blGlyphTop) {
        rect.Top += taken.height();
    } else {
        rect.Bottom -= taken.height();
    }
    return rect;
}

TRect TUiBitBtn::GetGlyphRect() const
{
    const TRect room = TUiButton::GetCaptionRect();
    const QSize size = GetGlyphSize();
    QPoint at(room.Left + (room.width() - size.width() + 1) / 2, room.Top + (room.height() - size.height() + 1) / 2);
    switch (EffectiveLayout()) {
    case blGlyphLeft:
        at.setX(room.Left + std::max(m_margin, 0));
        break;
    case blGlyphRight:
        at.setX(room.Right - std::max(m_margin, 0) - size.width());
        break;
    case blGlyphTop:
        at.setY(m_margin >= 0 ? room.Top + m_margin : centringOffset() + (ShowDown() && !UseThemes()));
        break;
    case blGlyphBottom:
        at.setY(m_margin >= 0 ? room.Bottom - m_margin - size.height()
                              : room.Top + CaptionHeight(room.width()) + centringOffset());
    }
    return TRect::fromSize(at.x() + (ShowDown() && UseThemes()), at.y(), size.width(), size.height());
}

void TUiBitBtn::DrawButtonCaption(TCanvas& canvas) const
{
    TUiButton::DrawButtonCaption(canvas);
    if (Kind() == bkCustom && hasImage())
        DrawImage(canvas, GetGlyphRect());
    else if (!m_glyph.isNull())
        DrawGlyph(canvas, GetGlyphRect());
}

void TUiBitBtn::DrawImage(TCanvas& canvas, const TRect& rect) const
{
    if (!Enabled() && m_disabledIndex != -1)
        Images()->Draw(canvas, rect.topLeft(), m_disabledIndex);
    else
        Images()->Draw(canvas, rect.topLeft(), m_imageIndex, Enabled());
}

void TUiBitBtn::DrawGlyph(TCanvas& canvas, const TRect& rect) const
{
    int cell = m_numGlyphs >= 2 && !Enabled();
    if (m_numGlyphs == 4 && Down())
        cell = 3;
    else if (m_numGlyphs >= 3 && ShowDown())
        cell = 2;
    DrawMaskedBitmap(canvas, m_glyph, rect, TRect::fromSize(cell * rect.width(), 0, rect.width(), rect.height()),
                     transparentColorOf(m_glyph));
}
