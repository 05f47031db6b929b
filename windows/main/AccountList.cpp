#include "windows/main/AccountList.h"

#include "controls/lists/UiComboBox.h"
#include "core/accounts/BCAccountManager.h"
#include "core/settings/BCSettings.h"
#include "platform/system/Exception.h"

void AccountList::stateChanged(const Ref<IAccount>& account, TBCAccountLoadState state)
{
    if (state != alsNotLoaded)
        m_entries.removeIf([&](const Entry& entry) { return entry.account == account; });
    if (state == alsLoaded)
        m_entries.append({account, account->getName(), account->getName()});
}

void AccountList::refresh()
{
    m_entries.removeIf(
        [](const Entry& entry) { return TBCAccountManager::getInstance().getAccount(entry.name) != entry.account; });
    QString failure;
    for (Entry& entry : m_entries) {
        try {
            entry.text = entry.name + QString(" (%1 free SMS left)").arg(entry.account->getFreeSmsCount());
        } catch (...) {
            failure = currentExceptionMessage();
        }
    }
    std::ranges::stable_sort(m_entries, sortsBefore, &Entry::text);
    QStringList texts;
    for (const Entry& entry : std::as_const(m_entries))
        texts.append(entry.text);
    m_box.SetItems(texts);

    const bool preferredIsHere = m_preferred && indexOfAccount(m_preferred->getName()) >= 0;
    const Ref<IAccount> active =
        preferredIsHere ? std::exchange(m_preferred, {}) : TBCSettings::getInstance().getLastActiveAccount();
    m_box.SetItemIndex(std::max(0, active ? indexOfAccount(active->getName()) : 0));
    storeSelection();
    // Last, so that one gateway's failure leaves the list whole.
    if (!failure.isEmpty())
        throw Exception(failure);
}

void AccountList::pick()
{
    m_preferred.reset();
    storeSelection();
}

void AccountList::storeSelection() const
{
    if (const Ref<IAccount> account = accountAt(m_box.ItemIndex()))
        TBCSettings::getInstance().setLastActiveAccount(account);
}

int AccountList::indexOfAccount(const QString& name) const
{
    const auto entry = std::ranges::find(m_entries, name, &Entry::name);
    return entry == m_entries.end() ? -1 : int(entry - m_entries.begin());
}
