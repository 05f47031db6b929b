#pragma once

#include "core/accounts/BCAccountLoadThread.h"

#include <mutex>

/// The load state of one account object. It tells the load manager's observers of every change.
class TBCAccountLoader : public std::enable_shared_from_this<TBCAccountLoader> {
public:
    explicit TBCAccountLoader(Ref<IAccount> account);

    const Ref<IAccount>& account() const { return m_account; }
    TBCAccountLoadState getState() const { return m_state; }

    /// Loads the account in a new thread, unless it is being loaded.
    void start();
    /// Aborts a running load. Any other state becomes `alsAborted`, from where the account is loaded again.
    void cancel();

private:
    void setState(TBCAccountLoadState state);
    void onThreadState(const TBCAccountLoadThread& thread, TBCAccountLoadState state);
    void onThreadError(const TBCAccountLoadThread& thread, const Exception& error);
    bool isCancelled() const { return m_state == alsAborting || m_state == alsAborted; }

    const Ref<IAccount> m_account;
    std::recursive_mutex m_mutex;
    std::atomic<TBCAccountLoadState> m_state = alsNotLoaded;
    std::weak_ptr<TBCAccountLoadThread> m_thread;
};
