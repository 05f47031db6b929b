#include "core/accounts/BCAccountLoadThread.h"

#include "platform/system/Exception.h"

void TBCAccountLoadThread::doExecute()
{
    report(load());
}

TBCAccountLoadState TBCAccountLoadThread::load()
{
    try {
        if (m_account->isLoaded())
            return alsLoaded;
        report(alsLoading);
        if (Terminated())
            return alsAborted;
        m_account->load();
        return alsLoaded;
    } catch (...) {
        if (Terminated())
            return alsAborted;
        if (OnError)
            OnError(*this, Exception(currentExceptionMessage()));
        return alsFailed;
    }
}

void TBCAccountLoadThread::abort()
{
    if (m_account->isLoading()) {
        report(alsAborting);
        m_account->abortLoading();
    } else {
        report(alsAborted);
    }
}

void TBCAccountLoadThread::report(TBCAccountLoadState state)
{
    if (OnState)
        OnState(*this, state);
}
