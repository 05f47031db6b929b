#include "controls/panels/UiGroupBox.h"

#include "controls/common/UiSchemes.h"
#include "controls/common/UiServices.h"
#include "controls/drawing/UiBorders.h"
#include "controls/drawing/UiGradients.h"
#include "platform/widgets/controls/Keys.h"
#include "platform/widgets/graphics/Themes.h"

TUiCustomGroupBox::TUiCustomGroupBox(QWidget* parent)
    : TUiCustomPanel(parent)
{
    SetBorderOuter(fsNone);
    SetAlignment(taLeftJustify);
    SetAlignmentVertical(avTop);
    SetHeight(105);
}

void TUiCustomGroupBox::SetBannerHeight(int height)
{
    if (assign(m_bannerHeight, height))
        bordersChanged();
}

void TUiCustomGroupBox::SetGroupStyle(TUiGroupBoxStyle style)
{
    if (assign(m_groupStyle, style))
        bordersChanged();
}

void TUiCustomGroupBox::ApplyFrameController()
{
    if (m_groupStyle == gsCustom)
        TUiCustomPanel::ApplyFrameController();
}

bool TUiCustomGroupBox::DialogChar(char32_t character)
{
    if (!IsAccel(character, Caption()) || !CanFocus())
        return TUiCustomPanel::DialogChar(character);
    SelectFirst();
    return true;
}

void TUiCustomGroupBox::AdjustClientRect(TRect& rect) const
{
    TUiCustomPanel::AdjustClientRect(rect);
    const int line = TextHeight(Font());
    switch (m_groupStyle) {
    case gsStandard:
    case gsFlat:
        rect.Top += line / 2 - 1 < BorderWidth() ? line / 2 - 1 : line - BorderWidth();
        rect = rect.inflated(m_groupStyle == gsStandard ? -2 : -1);
        break;
    case gsCustom:
        rect.Top += Caption().isEmpty() ? 0 : line;
        rect = rect.inflated(-2);
        break;
    case gsTopLine:
        rect.Top += line;
        break;
    case gsBanner:
        rect.Top += m_bannerHeight != 0 ? m_bannerHeight : line + 8;
        break;
    case gsUnderline:
        rect.Top += line + 4;
    }
}

TRect TUiCustomGroupBox::captionRect() const
{
    if (Caption().isEmpty())
        return {};
    const QSize text = TextExtent(Font(), StripAccelerators(Caption()));
    const bool mirrored = UseRightToLeftAlignment();
    switch (m_groupStyle) {
    case gsTopLine:
        return mirrored ? TRect{Width() - text.width() - 4, 0, Width() - 4, text.height()}
                        : TRect{0, 0, text.width() + 4, text.height()};
    case gsBanner:
        return {0, 0, Width(), m_bannerHeight != 0 ? m_bannerHeight : text.height() + 6};
    case gsUnderline:
        return {0, 0, Width(), text.height() + 2};
    default:
        return TRect::fromSize(mirrored ? Width() - text.width() - 8 : 8, 0, text.width(), text.height());
    }
}

void TUiCustomGroupBox::EraseBackground(TCanvas& canvas)
{
    if (!isThemed())
        TUiCustomPanel::EraseBackground(canvas);
}

void TUiCustomGroupBox::Paint(TCanvas& canvas)
{
    if (m_groupStyle == gsCustom)
        return TUiCustomPanel::Paint(canvas);

    TRect caption = captionRect();
    if (m_groupStyle == gsBanner) {
        drawBanner(canvas, caption);
        caption = caption.inflated(-5, -2);
    } else if (m_groupStyle == gsUnderline) {
        canvas.Line({caption.Left, caption.Bottom}, {caption.Right, caption.Bottom}, ShiftedFlatColor());
    } else {
        const TCanvas::Clip besideCaption(canvas, TCanvas::AllBut(caption));
        drawFrame(canvas, {0, TextHeight(Font()) / 2 - 1, Width(), Height()});
    }

    if (!Enabled())
        canvas.Font.Color = clGrayText;
    else if (UseThemes())
        canvas.Font.Color = ThemeElementColor(int(TThemeColor::GroupBoxText));
    const Qt::Alignment alignment = toQtAlignment(mirroredIf(UseRightToLeftAlignment(), Alignment()));
    canvas.DrawText(caption, Caption(),
                    alignment | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextShowMnemonic | Qt::TextDontClip);
}

void TUiCustomGroupBox::drawFrame(TCanvas& canvas, const TRect& frame) const
{
    const TColor flat = ShiftedFlatColor();
    const TSides sides = m_groupStyle == gsTopLine ? sdTop : allSides;
    if (isThemed())
        DrawThemed(canvas, TThemePart::GroupBox, frame, Enabled() ? TThemeState::Normal : TThemeState::Disabled);
    else if (m_groupStyle == gsFlat)
        DrawRoundCornerBorder(canvas, frame, flat, allSides);
    else if (BorderOuter() == fsFlat || BorderOuter() == fsFlatBold)
        DrawEdgeBand(canvas, frame.inflated(sides == sdTop ? -2 : 0, 0), flat, flat, BorderThickness(BorderOuter()),
                     sides);
    else
        DrawStyledBorderSides(canvas, frame, BorderOuter() == fsNone ? fsGroove : BorderOuter(), sides);
}

void TUiCustomGroupBox::drawBanner(TCanvas& canvas, const TRect& rect) const
{
    if (rect.isEmpty())
        return;
    const TSchemeColors colors = GradientColorStyle() == gcsCustom
                                     ? TSchemeColors{GradientColorStart(), GradientColorStop(), ShiftedFlatColor()}
                                     : SchemeGradientColors(GradientColorStyle());
    DrawGradientRect(canvas, DrawSoftOutline(canvas, rect, colors.Frame), gdHorizontalEnd, colors.Start, colors.Stop);
}
