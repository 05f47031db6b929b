#pragma once

#include "core/accounts/BCAccountLoadThread.h"

#include <mutex>

/// The load state of one account object. It tells the load manager's observers of every change.
class TBCAccountLoader : public std::enable_shared_from_this<TBCAccountLoader> {
public:
    /// The observers hear of the first state if it is `alsLoaded`, or if this loader takes over from another of the
    /// same account, whose word they may have heard last.
    explicit TBCAccountLoader(Ref<IAccount> account, bool takesOver = false);

    const Ref<IAccount>& account() const { return m_account; }
    TBCAccountLoadState getState() const { return m_state; }

    /// Loads the account in a new thread, unless it is being loaded.
    void start();
    /// Aborts a running load. Any other state becomes `alsAborted`, from where the account is loaded again.
    void cancel();
    /// From now on the observers hear nothing from this loader, nor from its threads: another has taken its place.
    void retire();

private:
    void setState(TBCAccountLoadState state);
    void notify(TBCAccountLoadState state) const;
    void onThreadState(const TBCAccountLoadThread& thread, TBCAccountLoadState state);
    void onThreadError(const TBCAccountLoadThread& thread, const Exception& error);
    bool isCancelled() const { return m_state == alsAborting || m_state == alsAborted; }

    const Ref<IAccount> m_account;
    std::recursive_mutex m_mutex;
    std::atomic<TBCAccountLoadState> m_state = alsNotLoaded;
    std::atomic<bool> m_retired = false;
    std::weak_ptr<TBCAccountLoadThread> m_thread;
};
