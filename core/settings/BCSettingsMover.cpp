#include "core/settings/BCSettingsMover.h"

#include "core/settings/BCConstants.h"
#include "core/settings/BackedUpFile.h"
#include "platform/system/Exception.h"
#include "platform/system/Files.h"
#include "platform/system/SystemFacts.h"

namespace {

QStringList settingsFilesIn(const QString& folder)
{
    QStringList names{"accounts.ini", "accounts.ini~", "contacts.ini", "contacts.ini~", "settings.ini"};
    names.removeIf([&](const QString& name) { return !fileExists(folder + u'/' + name); });
    return names;
}

/// A file's backup, or a backup's file.
QString partnerOf(const QString& name)
{
    return name.endsWith(u'~') ? name.chopped(1) : backupNameOf(name);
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
    for (const QString& name : settingsFilesIn(oldFolder)) {
        const QString target = settingsDir() + name;
        const QString partner = settingsDir() + partnerOf(name);
        deleteIfEmpty(target);
        // At the next read a backup replaces its file, so only a pair that belongs together may meet. An empty one
        // holds nothing, and would take the moved file's place.
        const bool partnerMoved = moved.contains(partnerOf(name));
        if (!partnerMoved)
            deleteIfEmpty(partner);
        const bool meetsStranger = !partnerMoved && fileExists(partner);
        succeeded = succeeded && !meetsStranger && moveFile(oldFolder + u'/' + name, target);
        if (succeeded)
            moved.append(name);
    }
    return succeeded;
}
