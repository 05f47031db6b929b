#pragma once

#include <QString>

/// Text as found in a file: UTF-8, or Windows-1252 where it is not valid UTF-8.
QString decodeStoredText(QByteArrayView bytes);
