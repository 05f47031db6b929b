#include "core/settings/BCSettingsMover.h"

#include "core/settings/BCConstants.h"
#include "core/settings/BackedUpFile.h"
#include "platform/system/Exception.h"
#include "platform/system/Files.h"
#include "platform/system/SystemFacts.h"

#include <optional>

namespace {

/// A settings file and, for the files that are saved through a backup, the other one of the pair.
struct SettingsFile {
    QString name;
    std::optional<QString> partner;
};

QList<SettingsFile> settingsFilesIn(const QString& folder)
{
    QList<SettingsFile> files{{"accounts.ini", "accounts.ini~"},
                              {"accounts.ini~", "accounts.ini"},
                              {"contacts.ini", "contacts.ini~"},
                              {"contacts.ini~", "contacts.ini"},
                              {"settings.ini", std::nullopt}};
    files.removeIf([&](const SettingsFile& file) { return !fileExists(folder + u'/' + file.name); });
    return files;
}

/// At the next read a backup replaces its file, so only a pair that belongs together may meet. An empty partner holds
/// nothing and would take the moved file's place, so it goes.
bool meetsStranger(const SettingsFile& file, const QStringList& moved)
{
    if (!file.partner || moved.contains(*file.partner))
        return false;
    const QString partner = settingsDir() + *file.partner;
    deleteIfEmpty(partner);
    return fileExists(partner);
}

} // namespace

bool TBCSettingsMover::needsMove(const QString& oldFolder) const
{
    return !settingsFilesIn(oldFolder).isEmpty();
}

bool TBCSettingsMover::moveSettings(const QString& oldFolder) const
{
    if (systemFacts().platform == TPlatformFamily::NT && systemFacts().majorVersion > 5) {
        throw Exception("Automatically moving the setting is due to permission limitations not supported for Vista.\r\n"
                        "Please move the files manually from \""
                        + oldFolder + "*.ini\" to \"" + settingsDir() + "\".");
    }

    bool succeeded = true;
    QStringList moved;
    for (const SettingsFile& file : settingsFilesIn(oldFolder)) {
        const QString source = oldFolder + u'/' + file.name, target = settingsDir() + file.name;
        deleteIfEmpty(target);
        if (!succeeded)
            continue;
        // An empty file holds nothing to move, yet it would stand in the way of a file that does.
        deleteIfEmpty(source);
        if (!fileExists(source))
            continue;
        succeeded = !meetsStranger(file, moved) && moveFile(source, target);
        if (succeeded)
            moved.append(file.name);
    }
    return succeeded;
}
