#pragma once

#include <QString>

/// A suffix on one line, as it is stored and edited: without line feeds, and with "\n" for each carriage return.
inline QString encodeSuffix(QString suffix)
{
    return suffix.remove(u'\n').replace(u'\r', "\\n");
}

inline QString decodeSuffix(QString line)
{
    return line.replace("\\n", "\r", Qt::CaseInsensitive);
}
