#include "core/BCThreadManager.h"

#include <QCoreApplication>

void TBCThreadManager::registerThread(const std::shared_ptr<TThread>& thread)
{
    const auto guard = lock();
    m_threads.insert(thread);
}

void TBCThreadManager::unregisterThread(const std::shared_ptr<TThread>& thread)
{
    const auto guard = lock();
    m_threads.erase(thread);
    std::erase_if(m_leaving, [](const auto& each) { return each.expired(); });
    m_leaving.push_back(thread);
}

template <typename Thread>
std::shared_ptr<Thread> TBCThreadManager::adopt(std::shared_ptr<Thread> thread, bool suspended)
{
    registerThread(thread);
    if (!suspended)
        thread->Resume();
    return thread;
}

std::shared_ptr<TBCUpdateThread> TBCThreadManager::createUpdateThread(bool suspended)
{
    return adopt(std::make_shared<TBCUpdateThread>(), suspended);
}

std::shared_ptr<TBCSuffixLoadThread> TBCThreadManager::createSuffixLoadThread(bool suspended)
{
    return adopt(std::make_shared<TBCSuffixLoadThread>(), suspended);
}

std::shared_ptr<TBCAccountLoadThread> TBCThreadManager::createAccountLoadThread(bool suspended,
                                                                                const Ref<IAccount>& account)
{
    return adopt(std::make_shared<TBCAccountLoadThread>(account), suspended);
}

std::set<std::shared_ptr<TThread>> TBCThreadManager::runningThreads() const
{
    const auto guard = lock();
    return m_threads;
}

bool TBCThreadManager::terminateAll(QDeadlineTimer deadline)
{
    for (auto running = runningThreads(); !running.empty(); running = runningThreads()) {
        if (deadline.hasExpired())
            return false;
        for (const auto& thread : running) {
            thread->Terminate();
            // One that was never started would never end.
            thread->Resume();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        QCoreApplication::processEvents();
    }

    const auto guard = lock();
    for (const auto& leaving : std::exchange(m_leaving, {})) {
        if (const auto thread = leaving.lock())
            thread->WaitFor();
    }
    return true;
}
