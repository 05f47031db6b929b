#pragma once

#include "platform/widgets/graphics/Rect.h"

#include <QRegion>

#include <deque>

/// A tab's rectangle and the region of its shape there.
struct TUiTabRegionCacheItem {
    TRect rect;
    QRegion region;
};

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
    std::deque<TUiTabRegionCacheItem> m_items;
    int m_capacity = 1;
};
