#pragma once

#include "core/BCAbstractThread.h"
#include "core/contract/Interfaces.h"

class Exception;

enum TBCAccountLoadState : quint8 { alsNotLoaded, alsLoading, alsLoaded, alsAborting, alsAborted, alsFailed };

/// Loads one account and reports how that goes.
class TBCAccountLoadThread : public TBCAbstractThread {
public:
    explicit TBCAccountLoadThread(Ref<IAccount> account)
        : m_account(std::move(account))
    {
    }

    /// Asks the account to stop loading. Called on the main thread.
    void abort();

    std::function<void(TBCAccountLoadThread&, TBCAccountLoadState)> OnState;
    std::function<void(TBCAccountLoadThread&, const Exception&)> OnError;

private:
    void doExecute() override;
    TBCAccountLoadState load();
    void report(TBCAccountLoadState state);

    const Ref<IAccount> m_account;
};
