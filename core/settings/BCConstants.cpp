#include "core/settings/BCConstants.h"

#include "Product.h"
#include "foundation/KPFunctions.h"
#include "platform/system/Exception.h"
#include "platform/system/Files.h"
#include "platform/system/Process.h"

QString settingsDir()
{
    // Not the maker's name as it may be set today: users' files are here.
    return applicationDataFolder() + "/zentrik/Quillpost/";
}

void createSettingsDir()
{
    if (!forceDirs(settingsDir())) {
        const QString reason = lastSystemError();
        throw Exception("Could not create settings dir!\r\n\"" + settingsDir() + "\": " + reason);
    }
}

QString defaultSuffix()
{
    return QString("\r\r - sent with ") + Product::host;
}
