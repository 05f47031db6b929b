#include "core/settings/BackedUpFile.h"

#include "platform/system/Files.h"

QString backupNameOf(const QString& fileName)
{
    return fileName + u'~';
}

TIniFile readRecovered(const QString& fileName)
{
    if (fileExists(backupNameOf(fileName)))
        replaceFile(backupNameOf(fileName), fileName);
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
