#pragma once

#include "controls/common/UiTypes.h"

#include <algorithm>
#include <optional>

/// How the progress controls turn completed parts into a percentage. Each writer returns the percentage that follows
/// from it, if one does.
class PartsCounter {
public:
    int complete() const { return m_complete; }
    int total() const { return m_total; }

    std::optional<quint16> setComplete(int parts)
    {
        if (parts == m_complete)
            return {};
        m_complete = std::clamp(parts, 0, m_total);
        return m_total == 0 ? std::nullopt : std::optional<quint16>(Round(100.0L * m_complete / m_total));
    }

    std::optional<quint16> setTotal(int parts)
    {
        if (std::exchange(m_total, std::max(parts, 0)) == parts)
            return {};
        m_complete = 0;
        return 0;
    }

private:
    int m_complete = 0;
    int m_total = 0;
};

constexpr int clampedSegments(int count)
{
    return std::clamp(count, 1, 100);
}
