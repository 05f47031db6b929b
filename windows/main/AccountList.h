#pragma once

#include "core/accounts/BCAccountLoadThread.h"

class TUiComboBox;

/// The loaded accounts in the main window's account box, and the choice of the active one among them.
class AccountList {
public:
    explicit AccountList(TUiComboBox& box)
        : m_box(box)
    {
    }

    /// Selects this account once it has loaded, whichever stood in meanwhile, unless the user picks one first.
    void prefer(const Ref<IAccount>& account) { m_preferred = account; }
    void stateChanged(const Ref<IAccount>& account, TBCAccountLoadState state);
    /// Drops the entries of accounts that were renamed or deleted, rewrites the others, and makes one the active
    /// account.
    void refresh();
    /// The user has picked an entry.
    void pick();

    int indexOfAccount(const QString& name) const;
    /// Null for an index without an entry.
    Ref<IAccount> accountAt(int index) const { return m_entries.value(index).account; }

private:
    struct Entry {
        Ref<IAccount> account;
        QString name;
        QString text;
    };

    void storeSelection() const;

    TUiComboBox& m_box;
    QList<Entry> m_entries;
    Ref<IAccount> m_preferred;
};
