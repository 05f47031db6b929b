#pragma once

#include "core/accounts/BCAccountLoadThread.h"
#include "core/network/BCSuffixLoadThread.h"
#include "core/network/BCUpdateThread.h"
#include "foundation/KPSingleton.h"

#include <QDeadlineTimer>

#include <set>

/// Makes the worker threads, knows those still running, and ends them all when the program does.
class TBCThreadManager : public TKPSingleton {
public:
    static TBCThreadManager& getInstance() { return TKPSingleton::getInstance<TBCThreadManager>(); }

    void registerThread(const std::shared_ptr<TThread>& thread);
    void unregisterThread(const std::shared_ptr<TThread>& thread);

    std::shared_ptr<TBCUpdateThread> createUpdateThread(bool suspended);
    std::shared_ptr<TBCSuffixLoadThread> createSuffixLoadThread(bool suspended);
    std::shared_ptr<TBCAccountLoadThread> createAccountLoadThread(bool suspended, const Ref<IAccount>& account);

    /// Asks every worker to end and waits until all have or the time is up, handling events meanwhile. True if all
    /// have ended. Main thread only.
    bool terminateAll(QDeadlineTimer deadline = QDeadlineTimer::Forever);

private:
    template <typename Thread>
    std::shared_ptr<Thread> adopt(std::shared_ptr<Thread> thread, bool suspended);
    std::set<std::shared_ptr<TThread>> runningThreads() const;

    std::set<std::shared_ptr<TThread>> m_threads;
    std::vector<std::weak_ptr<TThread>> m_leaving; ///< Done with their work, but perhaps not yet gone.
};
