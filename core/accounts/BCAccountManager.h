#pragma once

#include "core/contract/Interfaces.h"
#include "foundation/KPSingleton.h"
#include "platform/system/MainThread.h"

#include <map>

/// A section of accounts.ini that could not be read. Saving leaves it alone, to be repaired by hand.
struct TBCErroneousAccount {
    QString name;
    QString error;
};
using TBCErroneousAccounts = QList<TBCErroneousAccount>;

/// Holds the user's accounts, read from accounts.ini through the loaded gateways. Main thread only.
class TBCAccountManager : public TKPSingleton {
public:
    static TBCAccountManager& getInstance() { return TKPSingleton::getInstance<TBCAccountManager>(); }

    /// Raises if the file cannot be read, so that there is no manager that could write over it.
    TBCAccountManager();
    ~TBCAccountManager() override;

    const std::map<QString, Ref<IAccount>>& getAccounts() const { return m_accounts; }
    /// By exact name; null if there is none.
    Ref<IAccount> getAccount(const QString& name) const;
    const TBCErroneousAccounts& erroneousAccounts() const { return m_erroneousAccounts; }

    void addAccount(const Ref<IAccount>& account);
    void removeAccount(const QString& name) { m_accounts.erase(name); }
    void saveAccounts() const;

    /// The name nearest to the wish that the file can hold and that no other account bears.
    QString makeUniqueName(const Ref<IAccount>& account, const QString& wish) const;

private:
    void loadAccounts();
    void loadAccount(const TIniFile& file, const QString& section, IGateway& gateway);
    void accountChanged(const TKPIdArr& ids, IInterface* subject);
    /// Files the account under its new name, if it is held under the old one.
    void refile(const TKPIdArr& ids, const Ref<IAccount>& account);
    QSet<QString> lowerCaseNamesInUse() const;

    Ref<IKPObservableObjectWithIdObserver> m_observer = makeRef<TKPObservableObjectWithIdObserver>();
    std::map<QString, Ref<IAccount>> m_accounts;
    TBCErroneousAccounts m_erroneousAccounts;
    TReceiver m_receiver;
};
