#include "core/accounts/BCAccountLoadManager.h"

#include "core/accounts/BCAccountManager.h"
#include "platform/system/Exception.h"

void TBCAccountLoadManager::addObserver(const Observer& observer)
{
    const auto guard = lock();
    m_observers.insert(observer);
}

void TBCAccountLoadManager::removeObserver(const Observer& observer)
{
    const auto guard = lock();
    m_observers.erase(observer);
}

std::set<TBCAccountLoadManager::Observer> TBCAccountLoadManager::getObservers() const
{
    const auto guard = lock();
    return m_observers;
}

TBCAccountLoadManager::Loaders TBCAccountLoadManager::loaders() const
{
    const auto guard = lock();
    return m_loaders;
}

// A loader notifies under its own lock and then takes the manager's, so none is called with the manager's held.
std::shared_ptr<TBCAccountLoader> TBCAccountLoadManager::getLoader(const Ref<IAccount>& account)
{
    const QString name = account->getName();
    bool takesOver = false;
    for (const auto& [loaderName, loader] : loaders()) {
        const bool sameName = loaderName == name;
        const bool sameAccount = loader->account() == account;
        if (sameName && sameAccount)
            return loader;
        if (!sameName && !sameAccount)
            continue;
        // The loader of a deleted account, or of this one under its old name: nobody could cancel it later, and a late
        // report of its load would speak of an account that the new loader knows better.
        takesOver = takesOver || sameAccount;
        if (loader->getState() == alsLoading)
            cancelOrLetRun(*loader);
        loader->retire();
        const auto guard = lock();
        m_loaders.erase(loaderName);
    }

    auto loader = std::make_shared<TBCAccountLoader>(account, takesOver);
    const auto guard = lock();
    return m_loaders[name] = std::move(loader);
}

void TBCAccountLoadManager::cancelOrLetRun(TBCAccountLoader& loader)
{
    try {
        loader.cancel();
    } catch (...) {
        // The gateway could not stop the load, which then runs its course.
    }
}

void TBCAccountLoadManager::loadAllAccounts()
{
    // A copy, as an observer may handle events, and a rename then files an account anew.
    const auto accounts = TBCAccountManager::getInstance().getAccounts();
    for (const auto& [name, account] : accounts) {
        try {
            if (const auto loader = getLoader(account); loader->getState() != alsLoaded)
                loader->start();
        } catch (...) {
            // A gateway that fails before the load has begun costs the other accounts nothing.
            notifyError(account, Exception(currentExceptionMessage()));
        }
    }
}

void TBCAccountLoadManager::notifyError(const Ref<IAccount>& account, const Exception& error) const
{
    for (const auto& observer : getObservers()) {
        if (observer->OnError)
            observer->OnError(account, error);
    }
}

QList<Ref<IAccount>> TBCAccountLoadManager::getAccountsInState(TBCAccountLoadState state) const
{
    QList<Ref<IAccount>> accounts;
    for (const auto& [name, loader] : loaders()) {
        if (loader->getState() == state)
            accounts.append(loader->account());
    }
    return accounts;
}
