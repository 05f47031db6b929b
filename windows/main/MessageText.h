#pragma once

#include <QString>

/// Without "<", ">" and "&#", also where dropping one of them forms another.
inline QString cleanMessage(const QString& text)
{
    QString clean;
    for (const QChar character : text) {
        if (character == u'#' && clean.endsWith(u'&'))
            clean.chop(1);
        else if (character != u'<' && character != u'>')
            clean += character;
    }
    return clean;
}
