#pragma once

#include "platform/widgets/graphics/Rect.h"

#include <QRegion>

#include <deque>

/// Keeps the regions of the tabs drawn last, by their rectangles.
class TUiTabRegionCache {
public:
    /// Null if there is none.
    const QRegion* Find(const TRect& rect) const;
    void Add(const TRect& rect, const QRegion& region);
    void Clear() { m_items.clear(); }

    int Capacity() const { return m_capacity; }
    /// -1 keeps all.
    void SetCapacity(int capacity);

private:
    std::deque<std::pair<TRect, QRegion>> m_items;
    int m_capacity = 1;
};
