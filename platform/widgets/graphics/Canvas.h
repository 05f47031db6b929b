#pragma once

#include "platform/widgets/graphics/Bitmap.h"
#include "platform/widgets/graphics/Rect.h"
#include "platform/widgets/graphics/Text.h"

#include <QPainter>

/// Draws on a widget or a bitmap, pixel by pixel: a line leaves out its end point, and a rectangle its right and bottom
/// edge. Whatever is drawn in `clNone` is left out.
class TCanvas {
public:
    /// Narrows the canvas to a region for as long as it lives.
    class Clip {
        Q_DISABLE_COPY_MOVE(Clip)

    public:
        Clip(TCanvas& canvas, const QRegion& region);
        Clip(TCanvas& canvas, const TRect& rect)
            : Clip(canvas, rect.isEmpty() ? QRegion() : QRegion(rect.toQRect()))
        {
        }
        ~Clip() { m_painter.restore(); }

    private:
        QPainter& m_painter;
    };

    explicit TCanvas(QPaintDevice* device);
    /// Borrows a painter, and gives it back as it was.
    explicit TCanvas(QPainter& painter);
    ~TCanvas() { m_painter.restore(); }

    /// The font and colour of text.
    TFont Font;

    QPainter& Painter() { return m_painter; }
    /// Everything but the rectangle, to clip to.
    static QRegion AllBut(const TRect& rect);

    void Pixel(int x, int y, TColor color) { FillRect({x, y, x + 1, y + 1}, color); }
    void Line(QPoint from, QPoint to, TColor color);
    void Polyline(const QPolygon& points, TColor color);
    void FillRect(const TRect& rect, TColor color);
    void FillRect(const TRect& rect, const TBitmap& pattern);
    /// The outermost pixels of the rectangle.
    void FrameRect(const TRect& rect, TColor color);
    /// Leaves out the right and bottom edges, so that neighbours meet without overlapping.
    void FillPolygon(const QPolygon& points, TColor color);
    void Polygon(const QPolygon& points, TColor outline, TColor fill);
    void Draw(QPoint topLeft, const TBitmap& bitmap) { m_painter.drawImage(topLeft, bitmap); }

    /// One line, taken literally. With an angle it is turned anticlockwise around its top left corner.
    void TextOut(QPoint topLeft, const QString& text, int degrees = 0);
    void TextRect(const TRect& clip, QPoint topLeft, const QString& text);
    /// Returns the height of the text. For the format, see Text.h.
    int DrawText(const TRect& rect, const QString& text, int format, int degrees = 0);

private:
    void useFont();

    std::optional<QPainter> m_ownPainter;
    QPainter& m_painter;
};
