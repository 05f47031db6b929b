#include "controls/lists/ItemSearch.h"

#include "controls/common/UiServices.h"

#include <algorithm>

bool sortsBefore(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

QStringList sortedIgnoringCase(QStringList items)
{
    if (!std::ranges::is_sorted(items, sortsBefore))
        std::ranges::stable_sort(items, sortsBefore);
    return items;
}

int sortedPosition(const QString& text, int count, const std::function<QString(int)>& itemAt)
{
    int low = 0;
    for (int high = count; low < high;) {
        const int middle = (low + high) / 2;
        if (sortsBefore(text, itemAt(middle)))
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

int firstWithPrefix(const QString& prefix, int count, const std::function<QString(int)>& itemAt)
{
    for (int index = 0; index < count; ++index) {
        if (itemAt(index).startsWith(prefix, Qt::CaseInsensitive))
            return index;
    }
    return -1;
}

SearchText::SearchText()
{
    m_pause.setSingleShot(true);
    m_pause.setTimerType(Qt::PreciseTimer);
    m_pause.setInterval(searchResetInterval);
    QObject::connect(&m_pause, &QTimer::timeout, [this] { text.clear(); });
}
