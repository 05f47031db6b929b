#pragma once

#include <QString>

// What the file routines of this folder share.

/// The path as the system's calls take it.
QByteArray native(const QString& path);

/// Raises "Could not <verb> "<path>": <the last system error>".
[[noreturn]] void raiseFileError(const char* verb, const QString& path);

/// False, with errno set, unless every byte was written.
bool writeAll(int descriptor, QByteArrayView bytes);
