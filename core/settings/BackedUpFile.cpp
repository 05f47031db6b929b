#include "core/settings/BackedUpFile.h"

#include "platform/system/Files.h"

QString backupNameOf(const QString& fileName)
{
    return fileName + u'~';
}

TIniFile readRecovered(const QString& fileName)
{
    const QString backup = backupNameOf(fileName);
    // A save writes the file whole, so an empty backup has nothing to put back, and would cost the file its content.
    if (fileExists(backup) && fileSize(backup) == 0)
        deleteFile(backup);
    else if (fileExists(backup))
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
