#pragma once

#include "platform/system/IniFile.h"

// While accounts.ini or contacts.ini is being saved, the earlier content lies beside it, in the same name with a "~".
// A backup that is still there at the next start is put back.

QString backupNameOf(const QString& fileName);

/// A save writes a file whole, so an empty one holds nothing: not even what a backup of that name would put back.
void deleteIfEmpty(const QString& path);

/// Reads the file, after putting its backup in its place if there is one with content. An empty backup is deleted.
TIniFile readRecovered(const QString& fileName);

/// Raises on failure, which leaves the earlier content in force.
void saveThroughBackup(const TIniFile& file);
