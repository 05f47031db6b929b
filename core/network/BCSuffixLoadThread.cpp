#include "core/network/BCSuffixLoadThread.h"

#include "core/network/BCSuffixManager.h"
#include "core/network/BCUtils.h"
#include "core/settings/BCSettings.h"
#include "platform/system/Exception.h"

void TBCSuffixLoadThread::doExecute()
{
    // Without the published text the built-in one serves, so a failure is nothing to tell of.
    try {
        download();
    } catch (...) {
    }
}

void TBCSuffixLoadThread::download()
{
    THttpClient http = TBCUtils::createHttp(true);
    // A slow server must not hold up the end of the program.
    http.OnWork = [this](qint64) {
        if (Terminated())
            throw Exception("The program is ending.");
    };
    QByteArray text = http.Get(TBCSettings::getInstance().getUpdateUrl() + "suffix.txt");
    while (text.endsWith('\n'))
        text.chop(1);
    if (text.isValidUtf8())
        TBCSuffixManager::getInstance().setRemoteSuffix(QString::fromUtf8(text));
}
