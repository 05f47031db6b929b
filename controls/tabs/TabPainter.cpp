#include "controls/tabs/TabPainter.h"

#include "controls/common/UiSchemes.h"
#include "controls/drawing/UiBorders.h"
#include "controls/drawing/UiGradients.h"
#include "controls/tabs/TabParts.h"

TabPainter::TabPainter(TUiCustomTabControl& control, TCanvas& canvas)
    : m_control(control)
    , m_canvas(canvas)
    , m_layout(control.Layout())
    , m_settings(m_layout.settings())
    , m_selected(control.TabIndex())
{
}

void TabPainter::paint()
{
    bool handled = false;
    Q_EMIT m_control.OnPaintBackground(m_canvas, m_control.ClientRect(), handled);
    if (!handled && !m_control.Transparent())
        m_canvas.FillRect(m_control.ClientRect(), m_control.BackgroundColor());

    for (int row = m_layout.rowCount() - 1; row >= 0; --row) {
        for (int index = m_layout.count() - 1; index >= 0; --index) {
            if (index != m_selected && m_layout.rowOf(index) == row)
                drawTab(index);
        }
        if (row == 0)
            drawTab(m_selected);
        drawCard(row);
    }
}

void TabPainter::drawTab(int index)
{
    if (!m_layout.isFullyVisible(index))
        return;
    const TRect rect = m_layout.tabRect(index, index == m_selected);
    {
        const TCanvas::Clip inside(m_canvas, m_control.TabRegion(index));
        drawTabBackground(index, rect);
        drawTabContent(index, rect);
    }
    m_canvas.Polyline(m_layout.tabShape(index, index == m_selected), m_control.FrameColor());
}

TColor TabPainter::hotColor() const
{
    const TColor color = m_control.HotTrackColor();
    return m_control.HotTrackColorType() == htctActual ? color : OppositeHueColor(color, 140);
}

void TabPainter::drawTabBackground(int index, const TRect& rect)
{
    bool handled = false;
    Q_EMIT m_control.OnPaintTabBackground(m_canvas, index, rect, handled);
    if (handled)
        return;

    TColor base = m_control.Color(), light = m_control.TabColors().Unselected, dark = m_control.TabColors().Shadow;
    if (m_control.UseColoredTabs()) {
        base = m_control.TabData()[index].Color;
        light = LightenColor(base, 20);
        dark = ColorsAreSimilar(light, clWhite) ? clBtnFace : DarkenColor(base, 40);
    }
    if (isHot(index) && m_control.HotTrackStyle() == htsTab) {
        const bool ownColor = m_control.HotTrackColorSource() == htcsTabColor;
        dark = ownColor ? DarkenColor(dark, 30) : hotColor();
        light = ownColor ? light : LightenColor(dark, 60);
    }

    if (index == m_selected || !m_control.UseGradients() || !FullColorDisplay)
        return m_canvas.FillRect(rect, index == m_selected ? base : light);
    if (m_settings.side == toBottom || m_settings.side == toRight)
        std::swap(light, dark);
    DrawGradientRect(m_canvas, rect, m_settings.horizontal() ? gdHorizontalEnd : gdVerticalEnd, light, dark);
}

void TabPainter::drawTabContent(int index, const TRect& rect)
{
    const TUiTabData tab = m_control.TabData()[index];
    const bool selected = index == m_selected;
    const TUiTextStyle style = textStyle(index);
    if (m_control.HotTrack() && m_control.HotTrackStyle() == htsTabBar
        && (style == tsHotTrack || style == tsSelected)) {
        const TColor hot = m_control.HotTrackColorSource() == htcsTabColor ? DarkenColor(tab.Color, 40) : hotColor();
        m_canvas.FillRect(tabBarRect(m_settings, rect), style == tsHotTrack ? hot : m_control.TabColors().HighlightBar);
    }

    // The close button inside the active tab takes its room from the text; an image only moves out of its way.
    const TRect content = m_layout.tabContent(index, selected, m_control.ShowFocusRect());
    const bool closable = selected && m_control.ShowCloseButtonOnActiveTab() && m_settings.textRunsAlong();
    const std::optional<TSide> closeSide = closable ? std::optional(activeCloseSide(m_settings)) : std::nullopt;
    TRect text = drawImage(tab, content, closeSide);
    if (closeSide)
        text = ShrinkSides(text, activeCloseRoom, *closeSide);

    m_canvas.Font = m_control.Font();
    m_canvas.Font.Color = textColor(index, style);
    if (selected && m_control.BoldCurrentTab())
        m_canvas.Font.Style |= fsBold;
    const int degrees = m_settings.side == toRight ? 270 : 90;
    m_canvas.DrawText(text, tab.Caption, textFormat(), m_settings.verticalText ? degrees : 0);
    if (selected && m_control.ShowFocusRect() && m_control.Focused())
        DrawDottedFocusRect(m_canvas, tabFocusRect(m_settings, text));
}

/// Returns what is left for the text.
TRect TabPainter::drawImage(const TUiTabData& tab, const TRect& content, std::optional<TSide> closeSide)
{
    const TImageList* images = m_control.Images();
    if (!images || tab.ImageIndex == -1)
        return content;

    const TUiImagePosition position = m_control.ImagePosition();
    // The side of the content at which the image stands.
    constexpr std::optional<TSide> sides[] = {sdLeft, sdTop, sdRight, sdBottom, std::nullopt, std::nullopt};
    const TRect room =
        closeSide && sides[position] == closeSide ? ShrinkSides(content, activeCloseRoom, *closeSide) : content;
    const QSize spare = room.size() - images->Size();
    const int byPosition[][2] = {{haLeft, m_control.ImageAlignmentVertical()},
                                 {m_control.ImageAlignment(), vaTop},
                                 {haRight, m_control.ImageAlignmentVertical()},
                                 {m_control.ImageAlignment(), vaBottom},
                                 {m_control.ImageAlignment(), m_control.ImageAlignmentVertical()},
                                 {haLeft, vaTop}};
    // Each alignment is the number of halves of the spare room that go before the image.
    const QPoint offset(spare.width() * byPosition[position][0] / 2, spare.height() * byPosition[position][1] / 2);
    images->Draw(m_canvas, room.topLeft() + offset, tab.ShownImage(), tab.Enabled || tab.DisabledIndex != -1);

    if (position == ipBack || position == ipStretch)
        return content;
    const int taken = position == ipLeft || position == ipRight ? images->Width() : images->Height();
    return ShrinkSides(content, taken + m_control.ImageMargin(), *sides[position]);
}

// The cases are tried in this order, so that a hot tab shows as hot even when it is the selected one.
TUiTextStyle TabPainter::textStyle(int index) const
{
    const bool enabled = m_control.TabData()[index].Enabled;
    if (enabled && isHot(index))
        return tsHotTrack;
    if (index == m_selected)
        return tsSelected;
    return enabled ? tsUnselected : tsDisabled;
}

TColor TabPainter::textColor(int index, TUiTextStyle style) const
{
    const TUiTextColors colors = m_control.TextColors();
    const TColor byStyle[] = {m_control.HotTrackStyle() == htsText ? hotColor() : colors.Selected, colors.Selected,
                              colors.Unselected, colors.Disabled};

    TColor chosen = byStyle[style];
    bool handled = false;
    Q_EMIT m_control.OnGetTextColor(index, style, chosen, handled);
    return handled ? chosen : byStyle[style];
}

// The alignments name sides of the screen, so turned text takes them the other way round.
int TabPainter::textFormat() const
{
    int along = m_control.TextAlignment(), across = m_control.TextAlignmentVertical();
    if (m_settings.verticalText) {
        std::swap(along, across);
        int& flipped = m_settings.side == toRight ? across : along;
        flipped = 2 - flipped;
    }
    constexpr int alongFlags[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    constexpr int acrossFlags[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    return alongFlags[along] | acrossFlags[across] | Qt::TextShowMnemonic | Qt::TextDontClip;
}

void TabPainter::drawCard(int row)
{
    const TRect card = m_layout.cardRect(row);
    if (IsNullRect(card))
        return;
    const bool shadowed = m_settings.showCardFrame && m_settings.castsShadow();
    const TRect framed = ShrinkSides(card, shadowed ? 2 : 0, sdRight | sdBottom);
    const TRect filled = ShrinkSides(framed, -int(m_settings.showCard), sdRight | sdBottom);

    bool handled = false;
    m_control.DoPaintCardBackground(m_canvas, row, filled, handled);
    const bool colored = m_control.UseColoredTabs() && m_selected >= 0 && m_selected < m_layout.count();
    if (!handled)
        m_canvas.FillRect(filled, colored ? m_control.TabData()[m_selected].Color : m_control.Color());
    if (m_settings.showCardFrame)
        drawCardFrame(row, framed);
    if (shadowed)
        drawShadow(card);
}

// The frame runs on the card's right and bottom edge, and leaves a gap where the selected tab stands on it.
void TabPainter::drawCardFrame(int row, TRect card)
{
    TRect gap;
    if (row == 0 && m_layout.isFullyVisible(m_selected)) {
        const TRect tab = m_layout.tabRect(m_selected, true);
        gap = m_settings.horizontal() ? TRect{tab.Left + 1, tab.Top - 1, tab.Right, tab.Bottom + 2}
                                      : TRect{tab.Left - 1, tab.Top + 1, tab.Right + 2, tab.Bottom};
    }
    const TCanvas::Clip besideTab(m_canvas, TCanvas::AllBut(gap));
    card = ShrinkSides(card, -1, sdRight | sdBottom);
    if (m_settings.showFullFrame)
        return m_canvas.FrameRect(card, m_control.FrameColor());

    // Only along the tabs; but for the top, that line lies just outside the card.
    const TSide edge = outerSide(m_settings);
    DrawEdgeLines(m_canvas, ShrinkSides(card, edge == sdTop ? 0 : -1, edge), m_control.FrameColor(),
                  m_control.FrameColor(), edge);
}

void TabPainter::drawShadow(const TRect& card)
{
    for (const auto& [inset, strength] : {std::pair{1, 30}, {0, 15}}) {
        const int x = card.Right - inset, y = card.Bottom - inset;
        const QColor shade(0, 0, 0, strength);
        m_canvas.Painter().fillRect(TRect{x, card.Top + inset, x + 1, y}.toQRect(), shade);
        m_canvas.Painter().fillRect(TRect{card.Left, y, x + 1, y + 1}.toQRect(), shade);
    }
}
