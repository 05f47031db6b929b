#include "controls/drawing/UiGradients.h"

#include "controls/drawing/UiBitmaps.h"

#include <array>

namespace {

constexpr int stripWidth = 8;
constexpr qint64 one = 65536;

/// Walks from one colour to another in 16.16 fixed point, and merges steps of equal colour into bands.
class Ramp {
public:
    Ramp(TColor from, TColor to, int length, quint8 steps, int levels = 255)
        : m_shortestBand(steps <= 8 ? steps : levels / steps + 1)
    {
        const quint32 first = ColorToRGB(from), last = ColorToRGB(to);
        for (int channel = 0; channel < 3; ++channel) {
            m_value.at(channel) = (first >> 8 * channel & 0xFF) * one;
            const qint64 distance = (last >> 8 * channel & 0xFF) * one - m_value.at(channel);
            m_step.at(channel) = length > 0 ? distance / length : 0;
        }
    }

    /// Takes `count` steps, calling `band(color, firstStep, stepAfterLast)` for each band.
    template <typename Band>
    void walk(int count, Band band)
    {
        for (int step = 0; step < count;) {
            const TColor bandColor = color();
            const int first = step;
            do {
                for (int channel = 0; channel < 3; ++channel)
                    m_value.at(channel) += m_step.at(channel);
                ++step;
            } while (step < count && (color() == bandColor || step - first < m_shortestBand));
            band(bandColor, first, step);
        }
    }

private:
    TColor color() const { return RGB(int(m_value[0] / one), int(m_value[1] / one), int(m_value[2] / one)); }

    std::array<qint64, 3> m_value{};
    std::array<qint64, 3> m_step{};
    int m_shortestBand;
};

/// Where a coordinate stands after `step` of `count` steps down to 0. The last step always arrives.
int descending(int from, int step, int count)
{
    return step >= count ? 0 : int((from * one - from * one / count * step) / one);
}

void fillLinear(TBitmap& bitmap, bool alongX, bool centred, TColor start, TColor stop, quint8 steps)
{
    const int length = alongX ? bitmap.width() : bitmap.height();
    // A gradient one pixel deep has no two halves.
    const int position = centred && length > 1 ? length / 2 : -1;
    {
        TCanvas canvas(&bitmap);
        FillLinearBands(canvas, alongX ? position : 0, alongX ? 0 : position, length, start, stop, steps);
    }
    const QSize strip = alongX ? QSize(length, stripWidth) : QSize(stripWidth, length);
    ReplicateFilledBlock(bitmap, TRect::from(bitmap.rect()), strip.boundedTo(bitmap.size()));
}

void fillBox(TBitmap& bitmap, bool insetX, bool insetY, TColor start, TColor stop, quint8 steps)
{
    {
        TCanvas canvas(&bitmap);
        FillBoxBands(canvas, bitmap.width(), bitmap.height(), insetX ? bitmap.width() / 4 : 0,
                     insetY ? bitmap.height() / 4 : 0, start, stop, steps);
    }
    MirrorQuadrant(bitmap, TRect::from(bitmap.rect()));
}

} // namespace

void FillLinearBands(TCanvas& canvas, int xPos, int yPos, int length, TColor start, TColor stop, quint8 steps)
{
    const auto pass = [&](int low, int high, TColor atHigh, TColor atLow) {
        Ramp(atHigh, atLow, high - low, steps).walk(high - low, [&](TColor color, int first, int last) {
            const int from = high - last, to = high - first;
            canvas.FillRect(xPos != 0 ? TRect{from, 0, to, stripWidth} : TRect{0, from, stripWidth, to}, color);
        });
    };
    const int position = xPos != 0 ? xPos : yPos;
    const int turn = position < 0 ? length : position + 1;
    pass(0, turn, stop, start);
    pass(turn, length, start, stop);
}

void FillBoxBands(TCanvas& canvas, int width, int height, int insetX, int insetY, TColor start, TColor stop,
                  quint8 steps)
{
    if (ColorToRGB(start) == ColorToRGB(stop) || width <= 4 || height <= 4)
        return canvas.FillRect({0, 0, width + 1, height + 1}, start);

    const QPoint end((width - 1) / 2 + 1, (height - 1) / 2 + 1);
    const QPoint inner = end - QPoint(insetX + 1, insetY + 1);
    const int count = std::max(inner.x(), inner.y()) + 1;
    QPoint previous = end;
    Ramp(stop, start, count, steps, 256).walk(count, [&](TColor color, int, int last) {
        const QPoint corner(descending(inner.x(), last, count), descending(inner.y(), last, count));
        canvas.FillRect({corner.x(), corner.y(), end.x(), previous.y()}, color);
        canvas.FillRect({corner.x(), previous.y(), previous.x(), end.y()}, color);
        previous = corner;
    });
}

void FillDiagonalBands(TCanvas& canvas, int width, int height, TColor start, TColor stop, quint8 steps)
{
    const int across = std::abs(width);
    const int length = int(std::hypot(across, height)) + 1;
    const int half = length / 2;
    const auto xAt = [&](int step) {
        return width > 0 ? across - descending(across, step, half) : descending(across, step, half);
    };
    const auto yAt = [&](int step) { return descending(height, step, half); };
    const int nearSide = xAt(0), farSide = xAt(half);

    // Underneath, for the pixels that rounding leaves between two slanted bands.
    canvas.FillRect({0, 0, across, height}, start);
    Ramp ramp = width > 0 ? Ramp(start, stop, length, steps) : Ramp(stop, start, length, steps);
    ramp.walk(half, [&](TColor color, int first, int last) {
        canvas.FillPolygon(
            QPolygon({{nearSide, yAt(last)}, {nearSide, yAt(first)}, {xAt(first), height}, {xAt(last), height}}),
            color);
    });
    ramp.walk(half, [&](TColor color, int first, int last) {
        canvas.FillPolygon(QPolygon({{xAt(last), 0}, {xAt(first), 0}, {farSide, yAt(first)}, {farSide, yAt(last)}}),
                           color);
    });
}

void DrawGradientRect(TCanvas& canvas, const TRect& bounds, TGradientDirection direction, TColor start, TColor stop,
                      quint8 steps)
{
    TBitmap bitmap = makeBitmap({std::abs(bounds.width()), std::abs(bounds.height())});
    if (bitmap.isNull())
        return;
    switch (direction) {
    case gdDiagonalUp:
    case gdDiagonalDown: {
        TCanvas offScreen(&bitmap);
        const int width = direction == gdDiagonalUp ? bitmap.width() : -bitmap.width();
        FillDiagonalBands(offScreen, width, bitmap.height(), start, stop, steps);
        break;
    }
    case gdHorizontalEnd:
    case gdHorizontalCenter:
        fillLinear(bitmap, false, direction == gdHorizontalCenter, start, stop, steps);
        break;
    case gdVerticalEnd:
    case gdVerticalCenter:
        fillLinear(bitmap, true, direction == gdVerticalCenter, start, stop, steps);
        break;
    default:
        fillBox(bitmap, direction == gdHorizontalBox || direction == gdBigSquareBox,
                direction == gdVerticalBox || direction == gdBigSquareBox, start, stop, steps);
    }
    canvas.Draw(bounds.topLeft(), bitmap);
}
