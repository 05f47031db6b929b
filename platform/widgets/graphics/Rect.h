#pragma once

#include <QRect>

/// A rectangle of pixels that leaves out its right and bottom edge, so that its width is Right - Left.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    static constexpr TRect fromSize(int left, int top, int width, int height)
    {
        return {left, top, left + width, top + height};
    }
    static constexpr TRect from(const QRect& rect) { return fromSize(rect.x(), rect.y(), rect.width(), rect.height()); }
    constexpr QRect toQRect() const { return {Left, Top, width(), height()}; }

    constexpr int width() const { return Right - Left; }
    constexpr int height() const { return Bottom - Top; }
    constexpr QSize size() const { return {width(), height()}; }
    constexpr QPoint topLeft() const { return {Left, Top}; }
    constexpr QPoint center() const { return {Left + width() / 2, Top + height() / 2}; }
    constexpr bool isEmpty() const { return Right <= Left || Bottom <= Top; }

    constexpr bool contains(QPoint point) const
    {
        return point.x() >= Left && point.x() < Right && point.y() >= Top && point.y() < Bottom;
    }

    /// Grown on both sides of each axis; negative amounts shrink it.
    [[nodiscard]] constexpr TRect inflated(int dx, int dy) const
    {
        return {Left - dx, Top - dy, Right + dx, Bottom + dy};
    }
    [[nodiscard]] constexpr TRect inflated(int amount) const { return inflated(amount, amount); }
    [[nodiscard]] constexpr TRect moved(int dx, int dy) const { return {Left + dx, Top + dy, Right + dx, Bottom + dy}; }

    constexpr bool operator==(const TRect&) const = default;
};
