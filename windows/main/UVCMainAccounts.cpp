#include "core/settings/BCSettings.h"
#include "platform/system/Exception.h"
#include "windows/common/Messages.h"
#include "windows/main/UVCMain.h"

void TVCMain::observeAccountLoading()
{
    const TMailbox mailbox = m_receiver.mailbox();
    TBCAccountLoadObserver observer;
    observer.OnStateChanged = [this, mailbox](const Ref<IAccount>& account, TBCAccountLoadState state) {
        mailbox.post([=, this] { onAccountLoadStateChange(account, state); });
    };
    observer.OnError = [this, mailbox](const Ref<IAccount>& account, const Exception& error) {
        mailbox.post([=, this, message = error.message()] { onAccountLoadError(account, message); });
    };
    m_loadObserver = std::make_shared<TBCAccountLoadObserver>(std::move(observer));
    TBCAccountLoadManager::getInstance().addObserver(m_loadObserver);
}

void TVCMain::onAccountLoadStateChange(const Ref<IAccount>& account, TBCAccountLoadState state)
{
    m_accounts.stateChanged(account, state);
    m_loadStatus.stateChanged(account->getName(), state);
    refreshAccounts();
}

void TVCMain::onAccountLoadError(const Ref<IAccount>& account, const QString& message)
{
    m_threadErrors.add("Error while loading the account \"" + account->getName() + "\":\r\n" + message
                       + "\r\n\r\nThe account will be disabled.");
}

void TVCMain::processThreadErrors()
{
    errorProcessingThread.SetEnabled(false);
    m_threadErrors.showAll([this](const QString& text) {
        if (!m_closing)
            showError(text);
        return !m_closing;
    });
    errorProcessingThread.SetEnabled(!m_closing);
}

void TVCMain::refreshAccounts()
{
    guarded([this] { m_accounts.refresh(); });
    updateSendEnabling();
}

void TVCMain::sel_accountChange()
{
    m_accounts.pick();
    updateSendEnabling();
}

void TVCMain::updateSendEnabling()
{
    bool ready = false;
    // Also when the question fails: then nothing can be sent.
    const auto apply = qScopeGuard([&] {
        grp_navi.SetEnabled(ready);
        grp_recipients.SetEnabled(ready);
    });
    const Ref<IAccount> account = TBCSettings::getInstance().getLastActiveAccount();
    ready = account && account->isLoaded();
}
