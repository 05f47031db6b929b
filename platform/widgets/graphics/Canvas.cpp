#include "platform/widgets/graphics/Canvas.h"

TCanvas::Clip::Clip(TCanvas& canvas, const QRegion& region)
    : m_painter(canvas.m_painter)
{
    m_painter.save();
    m_painter.setClipRegion(region, Qt::IntersectClip);
}

TCanvas::TCanvas(QPaintDevice* device)
    : m_ownPainter(device)
    , m_painter(*m_ownPainter)
{
    m_painter.save();
    // Controls mirror their own drawing.
    m_painter.setLayoutDirection(Qt::LeftToRight);
}

TCanvas::TCanvas(QPainter& painter)
    : m_painter(painter)
{
    m_painter.save();
    m_painter.setLayoutDirection(Qt::LeftToRight);
}

QRegion TCanvas::AllBut(const TRect& rect)
{
    return QRegion(-16384, -16384, 32767, 32767) - QRegion(rect.isEmpty() ? QRect() : rect.toQRect());
}

// Made of filled rectangles, which stay sharp and whole on a scaled screen.
void TCanvas::Line(QPoint from, QPoint to, TColor color)
{
    const QPoint delta = to - from;
    const int steps = std::max(std::abs(delta.x()), std::abs(delta.y()));
    if (steps == 0)
        return;
    if (delta.x() == 0 || delta.y() == 0) {
        const QPoint last = to - delta / steps;
        return FillRect({std::min(from.x(), last.x()), std::min(from.y(), last.y()), std::max(from.x(), last.x()) + 1,
                         std::max(from.y(), last.y()) + 1},
                        color);
    }
    for (int step = 0; step < steps; ++step) {
        const QPoint point = from + delta * (double(step) / steps);
        Pixel(point.x(), point.y(), color);
    }
}

void TCanvas::Polyline(const QPolygon& points, TColor color)
{
    for (qsizetype i = 1; i < points.size(); ++i)
        Line(points[i - 1], points[i], color);
}

void TCanvas::FillRect(const TRect& rect, TColor color)
{
    if (color != clNone && !rect.isEmpty())
        m_painter.fillRect(rect.toQRect(), toQColor(color));
}

void TCanvas::FillRect(const TRect& rect, const TBitmap& pattern)
{
    if (!rect.isEmpty())
        m_painter.fillRect(rect.toQRect(), QBrush(pattern));
}

void TCanvas::FrameRect(const TRect& rect, TColor color)
{
    if (rect.isEmpty())
        return;
    FillRect({rect.Left, rect.Top, rect.Right, rect.Top + 1}, color);
    FillRect({rect.Left, rect.Bottom - 1, rect.Right, rect.Bottom}, color);
    FillRect({rect.Left, rect.Top, rect.Left + 1, rect.Bottom}, color);
    FillRect({rect.Right - 1, rect.Top, rect.Right, rect.Bottom}, color);
}

void TCanvas::FillPolygon(const QPolygon& points, TColor color)
{
    for (const QRect& band : QRegion(points))
        FillRect(TRect::from(band), color);
}

void TCanvas::Polygon(const QPolygon& points, TColor outline, TColor fill)
{
    FillPolygon(points, fill);
    Polyline(points, outline);
    if (!points.isEmpty())
        Line(points.last(), points.first(), outline);
}

void TCanvas::useFont()
{
    m_painter.setFont(Font.toQFont());
    m_painter.setPen(toQColor(Font.Color));
}

void TCanvas::TextOut(QPoint topLeft, const QString& text, int degrees)
{
    useFont();
    m_painter.save();
    m_painter.translate(topLeft);
    m_painter.rotate(-degrees);
    m_painter.drawText(0, m_painter.fontMetrics().ascent(), text);
    m_painter.restore();
}

void TCanvas::TextRect(const TRect& clip, QPoint topLeft, const QString& text)
{
    const Clip inside(*this, clip);
    TextOut(topLeft, text);
}

int TCanvas::DrawText(const TRect& rect, const QString& text, int format, int degrees)
{
    useFont();
    QRectF box = rect.toQRect();
    m_painter.save();
    if (degrees != 0) {
        m_painter.translate(box.center());
        m_painter.rotate(-degrees);
        box = degrees % 180 == 0 ? box : box.transposed();
        box.moveCenter({0, 0});
    }
    QRectF drawn;
    m_painter.drawText(box, format, withPlainLineBreaks(text), &drawn);
    m_painter.restore();
    return qRound(drawn.height());
}
