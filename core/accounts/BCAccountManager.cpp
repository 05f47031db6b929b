#include "core/accounts/BCAccountManager.h"

#include "core/BCGatewayManager.h"
#include "core/settings/BCConstants.h"
#include "core/settings/BackedUpFile.h"
#include "core/settings/UniqueName.h"
#include "platform/system/Exception.h"

#include <QSet>

namespace {

/// The one section that is no account.
constexpr QStringView defaultSection = u"default";

QString accountsFile()
{
    return settingsDir() + "accounts.ini";
}

} // namespace

TBCAccountManager::TBCAccountManager()
{
    m_observer->setOnUpdate(std::bind_front(&TBCAccountManager::accountChanged, this));
    loadAccounts();
}

TBCAccountManager::~TBCAccountManager()
{
    m_observer->setOnUpdate({});
}

void TBCAccountManager::loadAccounts()
{
    const TIniFile file = readRecovered(accountsFile());
    const TBCGatewayManager& gateways = TBCGatewayManager::getInstance();
    for (const QString& section : file.readSections()) {
        if (section == defaultSection)
            continue;
        // A file may hold millions of sections that cannot be accounts, so these cost no exception.
        const QString gatewayName = file.readString(section, "gateway");
        const Ref<IGateway> gateway = gateways.getGatewayByName(gatewayName);
        // Such a name comes only from a damaged file, and the account could never be saved again.
        if (TIniFile::storableSectionName(section) != section) {
            m_erroneousAccounts.append({section, "The name of the account cannot be stored."});
        } else if (!gateway) {
            m_erroneousAccounts.append(
                {section, QString("Unknown gateway in account definition [gateway: '%1', account: '%2']")
                              .arg(gatewayName, section)});
        } else {
            loadAccount(file, section, *gateway);
        }
    }
}

void TBCAccountManager::loadAccount(const TIniFile& file, const QString& section, IGateway& gateway)
{
    try {
        const Ref<IAccount> account = createAccountOf(gateway);
        account->setName(section);
        account->loadSettings(file);
        addAccount(account);
    } catch (...) {
        // Whatever a gateway throws costs only this account.
        removeAccount(section);
        m_erroneousAccounts.append({section, currentExceptionMessage()});
    }
}

Ref<IAccount> TBCAccountManager::getAccount(const QString& name) const
{
    const auto entry = m_accounts.find(name);
    return entry == m_accounts.end() ? Ref<IAccount>() : entry->second;
}

void TBCAccountManager::addAccount(const Ref<IAccount>& account)
{
    m_accounts[account->getName()] = account;
    account->addObserver(m_observer);
}

void TBCAccountManager::saveAccounts() const
{
    TIniFile file(accountsFile());
    const QSet<QString> inUse = lowerCaseNamesInUse();
    // First, or an account named "Default" would write into the section that the next start skips.
    for (const QString& section : file.readSections()) {
        if (section == defaultSection || !inUse.contains(section.toLower()))
            file.eraseSection(section);
    }
    for (const auto& [name, account] : m_accounts)
        account->saveSettings(file);
    saveThroughBackup(file);
}

void TBCAccountManager::accountChanged(const TKPIdArr& ids, IInterface* subject)
{
    const auto account = Ref<IAccount>::query(subject);
    // A gateway may rename its account from a thread of its own, as during a load.
    if (!isMainThread())
        return m_receiver.mailbox().post([this, ids, account] { refile(ids, account); });
    refile(ids, account);
}

void TBCAccountManager::refile(const TKPIdArr& ids, const Ref<IAccount>& account)
{
    if (!account || ids.isEmpty() || getAccount(ids.first()) != account)
        return;
    removeAccount(ids.first());
    account->removeObserver(m_observer);
    addAccount(account);
}

QSet<QString> TBCAccountManager::lowerCaseNamesInUse() const
{
    QSet<QString> names;
    for (const auto& [name, account] : m_accounts)
        names.insert(name.toLower());
    for (const TBCErroneousAccount& erroneous : m_erroneousAccounts)
        names.insert(erroneous.name.toLower());
    return names;
}

QString TBCAccountManager::makeUniqueName(const Ref<IAccount>& account, const QString& wish) const
{
    QString name = TIniFile::storableSectionName(wish);
    if (name.isEmpty())
        name = TIniFile::storableSectionName(account->getName());
    if (name.isEmpty())
        name = TIniFile::storableSectionName(account->getGateway()->getName());
    if (getAccount(name) == account)
        return name;

    const QSet<QString> inUse = lowerCaseNamesInUse();
    return firstFreeName(name, [&](const QString& candidate) {
        return candidate.isEmpty() || candidate == defaultSection || inUse.contains(candidate.toLower());
    });
}
