#include "windows/main/LoadStatus.h"

#include "core/accounts/BCAccountLoadManager.h"
#include "windows/main/BCStatusTextManager.h"

#include <QTimer>

namespace {

bool noneIsLoading()
{
    return TBCAccountLoadManager::getInstance().getAccountsInState(alsLoading).isEmpty();
}

} // namespace

void LoadStatus::stateChanged(const QString& account, TBCAccountLoadState state)
{
    TBCStatusTextManager& texts = TBCStatusTextManager::getInstance();
    if (state == alsLoading && m_loadingTextId.isEmpty())
        m_loadingTextId = texts.addText("Loading accounts...");

    if (state == alsLoaded) {
        showForAWhile("Account \"" + account + "\" loaded.");
        if (noneIsLoading() && !m_loadingTextId.isEmpty())
            texts.setText(m_loadingTextId, "Loading accounts... finished.");
    } else if (state == alsFailed) {
        showForAWhile("Loading account \"" + account + "\" failed.");
    } else if (state != alsLoading) {
        // Not for the start of a load: by the time that is heard of here, a quick one is over already.
        endLoadingTextIfDone();
    }
}

void LoadStatus::showForAWhile(const QString& text)
{
    after(3000, [this, id = TBCStatusTextManager::getInstance().addText(text)]() mutable {
        TBCStatusTextManager::getInstance().removeText(id);
        endLoadingTextIfDone();
    });
}

void LoadStatus::endLoadingTextIfDone()
{
    if (noneIsLoading() && !m_loadingTextId.isEmpty())
        after(2000, [id = std::exchange(m_loadingTextId, {})]() mutable {
            TBCStatusTextManager::getInstance().removeText(id);
        });
}

void LoadStatus::after(int milliseconds, std::function<void()> action)
{
    if (m_closing)
        return action();
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    connect(timer, &QObject::destroyed, this, std::move(action));
    connect(timer, &QTimer::timeout, timer, &QObject::deleteLater);
    timer->start(milliseconds);
}

void LoadStatus::finish()
{
    m_closing = true;
    qDeleteAll(findChildren<QTimer*>());
}
