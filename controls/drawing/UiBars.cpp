#include "controls/drawing/UiBars.h"

#include "controls/drawing/UiGradients.h"
#include "platform/widgets/graphics/Themes.h"

namespace {

struct Split {
    TRect bar;
    TRect rest;
};

Split split(const TRect& bounds, const TBarLook& look)
{
    const double percent = std::min(look.percent, 100);
    Split parts{bounds, bounds};
    if (look.orientation == orVertical)
        parts.rest.Bottom = parts.bar.Top = bounds.Bottom - Round(bounds.height() * percent / 100);
    else
        parts.rest.Left = parts.bar.Right = bounds.Left + Round(bounds.width() * percent / 100);
    return parts;
}

void drawPercentText(TCanvas& canvas, const TRect& bounds, const Split& parts, const TBarLook& look)
{
    if (!look.showPercent)
        return;
    const QString text = QString::number(look.percent) + u'%';
    const QSize size = TextExtent(canvas.Font, text);
    const QPoint at(bounds.Right / 2 - size.width() / 2, bounds.Top + (bounds.height() - size.height()) / 2);
    canvas.Font.Color = look.backColor;
    canvas.TextRect(parts.bar, at, text);
    canvas.Font.Color = look.barColor;
    canvas.TextRect(parts.rest, at, text);
}

} // namespace

void DrawSegmentBar(TCanvas& canvas, const TRect& bounds, const TBarLook& look)
{
    const bool vertical = look.orientation == orVertical;
    if (look.themeAware && ThemesEnabled()) {
        const TThemePart chunk = vertical ? TThemePart::ProgressChunkVertical : TThemePart::ProgressChunk;
        return DrawThemed(canvas, chunk, split(bounds.inflated(-1), look).bar);
    }

    const int length = vertical ? bounds.height() : bounds.width();
    int count = std::clamp(look.numSegments, 1, length <= 80 ? 10 : 100);
    const int size = length / count;
    if (size > 0)
        count = length / size;
    const int margin = (length - count * size) / 2;

    canvas.FillRect(bounds, look.transparentBack ? clNone : look.backColor);
    for (int i = 0; i < std::min(look.percent, 100) * count / 100; ++i) {
        const TRect segment =
            vertical ? TRect::fromSize(bounds.Left, bounds.Top + (count - 1 - i) * size + margin, bounds.width(), size)
                     : TRect::fromSize(bounds.Left + i * size + margin, bounds.Top, size, bounds.height());
        canvas.FillRect(segment.inflated(-1), look.barColor);
    }
}

void DrawPercentBar(TCanvas& canvas, const TRect& bounds, const TBarLook& look)
{
    const Split parts = split(bounds, look);
    canvas.FillRect(parts.bar, look.barColor);
    canvas.FillRect(parts.rest, look.transparentBack ? clNone : look.backColor);
    drawPercentText(canvas, bounds, parts, look);
}

void DrawGradientPercentBar(TCanvas& canvas, const TRect& bounds, const TBarLook& look)
{
    const Split parts = split(bounds, look);
    DrawGradientRect(canvas, parts.bar, look.gradientDirection, look.barColor, look.barColorStop);
    if (!look.transparentBack)
        DrawGradientRect(canvas, parts.rest, look.gradientDirection, look.backColor, look.backColorStop);
    drawPercentText(canvas, bounds, parts, look);
}

void DrawBar(TCanvas& canvas, const TRect& bounds, TBarStyle style, const TBarLook& look)
{
    if (bounds.isEmpty())
        return;
    if (style == bsLED)
        DrawSegmentBar(canvas, bounds, look);
    else if (style == bsGradient)
        DrawGradientPercentBar(canvas, bounds, look);
    else
        DrawPercentBar(canvas, bounds, look);
}
