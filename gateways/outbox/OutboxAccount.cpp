#include "OutboxAccount.h"

#include "foundation/KPFunctions.h"
#include "platform/system/Exception.h"
#include "platform/system/Files.h"
#include "platform/system/IniFile.h"
#include "platform/system/Process.h"

#include <QDateTime>
#include <QDir>
#include <QScopeGuard>
#include <QUuid>

namespace {

TStringArray splitEvery(qsizetype length, const QString& text)
{
    const QList<uint> characters = text.toUcs4();
    TStringArray parts;
    for (qsizetype start = 0; start < characters.size(); start += length) {
        const auto* first = reinterpret_cast<const char32_t*>(&characters[start]);
        parts.append(QString::fromUcs4(first, std::min(length, characters.size() - start)));
    }
    return parts;
}

QString newFileName()
{
    return QDateTime::currentDateTimeUtc().toString("yyyyMMdd-hhmmss-zzz-") + QUuid::createUuid().toString(QUuid::Id128)
           + ".txt";
}

} // namespace

OutboxAccount::OutboxAccount(OutboxGateway& gateway)
    : TAccountBase(&gateway)
    , m_gateway(gateway)
    , m_settings{applicationDataFolder() + "/zentrik/Quillpost/outbox"}
{
}

OutboxSettings OutboxAccount::settings() const
{
    const std::lock_guard lock(m_mutex);
    return m_settings;
}

void OutboxAccount::setSettings(const OutboxSettings& settings)
{
    const std::lock_guard lock(m_mutex);
    m_settings = settings;
}

int OutboxAccount::getFreeSmsCount()
{
    const auto [folder, allowance] = settings();
    return int(std::max<qsizetype>(0, allowance - QDir(folder).entryList(QDir::Files, QDir::Unsorted).size()));
}

void OutboxAccount::splitLongSms(const QString& text, TStringArray& parts)
{
    parts = splitEvery(459, text);
}

void OutboxAccount::splitSms(const QString& text, TStringArray& parts)
{
    parts = splitEvery(160, text);
}

void OutboxAccount::loadSettings(const TIniFile& file)
{
    const auto [folder, allowance] = settings();
    setSettings({file.readString(getName(), "folder", folder), file.readInteger(getName(), "allowance", allowance)});
}

void OutboxAccount::saveSettings(TIniFile& file)
{
    file.writeString(getName(), "gateway", m_gateway.getName());
    file.writeQuoted(getName(), "folder", settings().folder);
    file.writeInteger(getName(), "allowance", settings().allowance);
}

void OutboxAccount::load()
{
    m_loading = true;
    const auto done = qScopeGuard([this] { m_loading = false; });
    const QString folder = settings().folder;
    // A hand-edited accounts.ini may hold one, which would lie wherever the program happened to be started.
    if (!QDir::isAbsolutePath(folder))
        throw Exception(QString("Could not use the folder \"%1\": it is not a full path.").arg(folder));
    if (!forceDirs(folder)) {
        const QString reason = lastSystemError();
        throw Exception(QString("Could not create the folder \"%1\": %2").arg(folder, reason));
    }
    m_loaded = true;
}

void OutboxAccount::sendSms(const QString& text, const TContactSet& recipients)
{
    if (recipients.size() > getFreeSmsCount() && !m_gateway.confirm("This goes past the allowance. Send anyway?"))
        m_gateway.abort();

    for (qsizetype i = 0; i < recipients.size(); ++i) {
        m_gateway.reportProgress("Sending to " + recipients[i]->getName() + "...", int(100 * i / recipients.size()));
        if (m_gateway.wasAborted())
            throw Exception("The sending was aborted.");
        const QString content = "To: " + recipients[i]->getNumber() + "\n\n" + text;
        writeFile(settings().folder + u'/' + newFileName(), content.toUtf8());
    }
    m_gateway.reportProgress("Done.", 100);
}
