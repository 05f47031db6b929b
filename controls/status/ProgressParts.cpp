#include "controls/status/ProgressParts.h"

#include "controls/common/UiTypes.h"
#include "platform/widgets/components/Assign.h"

#include <algorithm>

void TProgressParts::SetTotalParts(int parts)
{
    if (!assign(m_total, std::max(parts, 0)) || readingLayout())
        return;
    m_complete = 0;
    SetPercent(0);
}

void TProgressParts::SetPartsComplete(int parts)
{
    if (parts == m_complete)
        return;
    m_complete = std::clamp(parts, 0, m_total);
    if (m_total != 0 && !readingLayout())
        SetPercent(Round(100.0L * m_complete / m_total));
}

void TProgressParts::SetPercent(quint16 percent)
{
    if (assign(m_percent, percent))
        percentChanged();
}
