#include "windows/update/SetupDownload.h"

#include "core/settings/BCSettings.h"
#include "foundation/KPFunctions.h"
#include "platform/system/DownloadedProgram.h"
#include "platform/system/Exception.h"

#include <QUrl>

namespace {

QString downloadPage()
{
    QUrl page =
        QUrl(TBCSettings::getInstance().getUpdateUrl()).resolved(QUrl("/index.php?page=quillpost&action=download"));
    page.setScheme("https");
    return page.toString(QUrl::FullyEncoded);
}

} // namespace

void downloadAndStartSetup(THttpClient& http)
{
    TDownloadedProgram setup(getTempDir(), "quillpost", "setup.exe");
    http.HttpsOnly = true;
    http.FramedOnly = true;
    http.Get(downloadPage(), [&](QByteArrayView piece) { setup.append(piece); });
    if (setup.size() == 0)
        throw Exception("The server sent an empty file.");
    setup.finish();
    setup.start();
}
