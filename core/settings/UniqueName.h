#pragma once

#include <QString>

/// The first of "name", "name{1}", "name{2}" and so on that is not in use.
template <typename Predicate>
QString firstFreeName(const QString& name, Predicate inUse)
{
    QString candidate = name;
    for (int number = 1; inUse(candidate); ++number)
        candidate = name + u'{' + QString::number(number) + u'}';
    return candidate;
}
