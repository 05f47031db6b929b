#include "core/accounts/BCAccountLoader.h"

#include "core/BCThreadManager.h"
#include "core/accounts/BCAccountLoadManager.h"

namespace {

/// An account that cannot tell counts as not loaded: its load then tells the user what is wrong.
bool saysItIsLoaded(IAccount& account)
{
    try {
        return account.isLoaded();
    } catch (...) {
        return false;
    }
}

} // namespace

TBCAccountLoader::TBCAccountLoader(Ref<IAccount> account, bool takesOver)
    : m_account(std::move(account))
    , m_state(saysItIsLoaded(*m_account) ? alsLoaded : alsNotLoaded)
{
    if (m_state == alsLoaded || takesOver)
        notify(m_state);
}

void TBCAccountLoader::setState(TBCAccountLoadState state)
{
    if (m_state.exchange(state) != state)
        notify(state);
}

void TBCAccountLoader::notify(TBCAccountLoadState state) const
{
    if (m_retired)
        return;
    for (const auto& observer : TBCAccountLoadManager::getInstance().getObservers()) {
        if (observer->OnStateChanged)
            observer->OnStateChanged(m_account, state);
    }
}

void TBCAccountLoader::start()
{
    const std::lock_guard lock(m_mutex);
    if (m_state == alsLoading)
        return;
    setState(alsLoading);
    const auto thread = TBCThreadManager::getInstance().createAccountLoadThread(true, m_account);
    thread->OnState = std::bind_front(&TBCAccountLoader::onThreadState, shared_from_this());
    thread->OnError = std::bind_front(&TBCAccountLoader::onThreadError, shared_from_this());
    m_thread = thread;
    thread->Resume();
}

void TBCAccountLoader::cancel()
{
    const std::lock_guard lock(m_mutex);
    if (const auto thread = m_thread.lock(); m_state == alsLoading && thread && !thread->Terminated()) {
        setState(alsAborting);
        thread->abort();
    } else {
        setState(alsAborted);
    }
}

void TBCAccountLoader::retire()
{
    // Under the lock, so that a report that is being told ends first.
    const std::lock_guard lock(m_mutex);
    m_retired = true;
}

void TBCAccountLoader::onThreadState(const TBCAccountLoadThread& thread, TBCAccountLoadState state)
{
    const std::lock_guard lock(m_mutex);
    if (&thread == m_thread.lock().get())
        setState(isCancelled() && (state == alsLoaded || state == alsFailed) ? alsAborted : state);
}

void TBCAccountLoader::onThreadError(const TBCAccountLoadThread& thread, const Exception& error)
{
    const std::lock_guard lock(m_mutex);
    if (&thread == m_thread.lock().get() && !isCancelled() && !m_retired)
        TBCAccountLoadManager::getInstance().notifyError(m_account, error);
}
