#pragma once

#include <QStringList>

#include <optional>

// Unless a routine returns whether it succeeded, it raises an `Exception` that names the file and the reason.

bool fileExists(const QString& path);
bool folderExists(const QString& path);
/// Makes one folder, for its owner alone. True if the folder exists afterwards; if not, the reason is the last system
/// error.
bool createFolder(const QString& path);
/// The names of all entries, in the order in which the file system lists them. None for a missing folder.
QStringList listFolder(const QString& path);

/// Nothing if the file does not exist; a file that cannot be read is an error.
std::optional<QByteArray> readFile(const QString& path);
qint64 fileSize(const QString& path);

/// Leaves the earlier content or all of the new, whenever the program or the machine stops. Only the owner can read
/// the file. A link in its place is replaced, never written through. What earlier writes of the file left when they
/// were cut short is removed.
void writeFile(const QString& path, QByteArrayView content);
/// A missing file is no error.
void deleteFile(const QString& path);
/// Puts one file in the place of another in the same folder, in one step.
void replaceFile(const QString& from, const QString& to);
/// Moves a file, also to another file system, but never over an existing one.
bool moveFile(const QString& from, const QString& to);

/// The system's words for the error of the last call that failed.
QString lastSystemError();
