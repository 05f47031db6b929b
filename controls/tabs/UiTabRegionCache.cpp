#include "controls/tabs/UiTabRegionCache.h"

#include "controls/tabs/TabTypes.h"

const QRegion* TUiTabRegionCache::Find(const TRect& rect) const
{
    const auto item = std::ranges::find(m_items, rect, &TUiTabRegionCacheItem::rect);
    return item == m_items.end() ? nullptr : &item->region;
}

void TUiTabRegionCache::Add(const TRect& rect, const QRegion& region)
{
    m_items.push_front({rect, region});
    SetCapacity(m_capacity);
}

void TUiTabRegionCache::SetCapacity(int capacity)
{
    if (capacity < -1 || capacity == 0)
        throw EUiTabControlError("Capacity must be -1 (to cache all regions) or > 0");
    m_capacity = capacity;
    if (capacity != -1 && std::ssize(m_items) > capacity)
        m_items.resize(capacity);
}
