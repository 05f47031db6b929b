#include "core/network/BCUpdateThread.h"

#include "core/Digits.h"
#include "core/network/BCUtils.h"
#include "core/settings/BCSettings.h"
#include "platform/system/Exception.h"
#include "platform/system/Files.h"
#include "platform/system/Process.h"
#include "platform/system/StoredText.h"

namespace {

int parsePiece(const QString& piece)
{
    if (piece.isEmpty() || !hasOnlyDigits(piece))
        return 0;
    bool fits = false;
    const int number = piece.toInt(&fits);
    if (!fits)
        throw Exception(QString("\"%1\" is too large for a version number.").arg(piece));
    return number;
}

QString withoutLineBreaks(const QByteArray& bytes)
{
    return decodeStoredText(bytes).remove(u'\r').remove(u'\n');
}

QString installedVersion()
{
    const auto content = readFile(executableFolder() + "version");
    if (!content)
        throw Exception("The installed version is unknown.");
    return withoutLineBreaks(content->split('\n').first());
}

} // namespace

TKPFileVersion parseVersion(const QString& text)
{
    return {parsePiece(text.section(u'.', 0, 0)), parsePiece(text.section(u'.', 1, 1)),
            parsePiece(text.section(u'.', 2, 2)), parsePiece(text.section(u'.', 3))};
}

bool isOlderVersion(const TKPFileVersion& a, const TKPFileVersion& b)
{
    return a < b;
}

void TBCUpdateThread::doExecute()
{
    status("Checking for updates...");
    try {
        check();
    } catch (...) {
        m_failed = !Terminated();
    }
    // The program waits for its workers when it ends, so a cancelled check ends at once.
    Pause(std::chrono::seconds(2));
    status({});
}

void TBCUpdateThread::check()
{
    THttpClient http = TBCUtils::createHttp(true);
    http.OnWork = [this](qint64) {
        if (Terminated())
            throw Exception("The check was cancelled.");
    };
    const QString published = withoutLineBreaks(http.Get(TBCSettings::getInstance().getUpdateUrl() + "version.txt"));
    const QString installed = installedVersion();
    if (!isOlderVersion(parseVersion(installed), parseVersion(published)) || Terminated())
        return;
    status("Found update: " + published);
    if (OnUpdateFound)
        OnUpdateFound(installed, published);
}

void TBCUpdateThread::status(const QString& text) const
{
    if (OnStatus)
        OnStatus(text);
}
