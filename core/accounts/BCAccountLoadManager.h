#pragma once

#include "core/accounts/BCAccountLoader.h"
#include "foundation/KPSingleton.h"

#include <map>
#include <set>

/// Follows the loading of all accounts. Either event may be unset, and both may arrive in a load thread.
struct TBCAccountLoadObserver {
    std::function<void(const Ref<IAccount>&, TBCAccountLoadState)> OnStateChanged;
    std::function<void(const Ref<IAccount>&, const Exception&)> OnError;
};

/// Loads accounts in the background, with one loader for each.
class TBCAccountLoadManager : public TKPSingleton {
public:
    /// Shared, because a load thread may be calling an observer at the moment it is removed.
    using Observer = std::shared_ptr<const TBCAccountLoadObserver>;

    static TBCAccountLoadManager& getInstance() { return TKPSingleton::getInstance<TBCAccountLoadManager>(); }

    void addObserver(const Observer& observer);
    void removeObserver(const Observer& observer);
    std::set<Observer> getObservers() const;

    /// The loader of this very account under its present name, made on first request.
    std::shared_ptr<TBCAccountLoader> getLoader(const Ref<IAccount>& account);
    void loadAccount(const Ref<IAccount>& account) { getLoader(account)->start(); }
    void unloadAccount(const Ref<IAccount>& account) { getLoader(account)->cancel(); }
    /// Loads every account of the registry that is neither loading nor loaded. An account that fails to start its load
    /// is reported to the observers as an error of its load.
    void loadAllAccounts();
    QList<Ref<IAccount>> getAccountsInState(TBCAccountLoadState state) const;

    void notifyError(const Ref<IAccount>& account, const Exception& error) const;

private:
    using Loaders = std::map<QString, std::shared_ptr<TBCAccountLoader>>;

    Loaders loaders() const;
    static void cancelOrLetRun(TBCAccountLoader& loader);

    std::set<Observer> m_observers;
    Loaders m_loaders;
};
