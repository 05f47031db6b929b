#include "core/settings/BackedUpFile.h"

#include "platform/system/Files.h"

QString backupNameOf(const QString& fileName)
{
    return fileName + u'~';
}

void deleteIfEmpty(const QString& path)
{
    if (fileExists(path) && fileSize(path) == 0)
        deleteFile(path);
}

TIniFile readRecovered(const QString& fileName)
{
    const QString backup = backupNameOf(fileName);
    // An empty backup would cost the file its content.
    deleteIfEmpty(backup);
    if (fileExists(backup))
        replaceFile(backup, fileName);
    return TIniFile(fileName);
}

void saveThroughBackup(const TIniFile& file)
{
    const QString backup = backupNameOf(file.fileName());
    // A backup that an earlier, failed save has left holds the content that is in force.
    if (const auto earlier = readFile(file.fileName()); earlier && !fileExists(backup))
        writeFile(backup, *earlier);
    file.updateFile();
    deleteFile(backup);
}
