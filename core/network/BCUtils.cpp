#include "core/network/BCUtils.h"

#include "Product.h"
#include "core/settings/BCSettings.h"
#include "foundation/KPFunctions.h"
#include "platform/system/Process.h"

THttpClient TBCUtils::createHttp(bool withVersion)
{
    const TKPFileVersion version = getFileVersion(executablePath());
    const QString versionText =
        withVersion ? QString::asprintf(" v%d.%d.%d", version.major, version.minor, version.release) : QString();

    THttpClient http;
    http.UserAgent = QString("Mozilla/3.0 (compatible; Quillpost%1; %2)").arg(versionText, Product::projectPage);
    if (const TBCSettings& settings = TBCSettings::getInstance(); settings.getProxyEnabled()) {
        http.Proxy = {settings.getProxyHost(), settings.getProxyPort(), settings.getProxyUsername(),
                      settings.getProxyPassword()};
    }
    return http;
}
