#include "core/BCGatewayManager.h"
#include "core/accounts/BCAccountLoadManager.h"
#include "core/accounts/BCAccountManager.h"
#include "core/contacts/BCContactManager.h"
#include "windows/common/Messages.h"
#include "windows/editors/UVCEditAccount.h"
#include "windows/editors/UVCEditContact.h"
#include "windows/settings/UVCSettings.h"

namespace {

using Row = std::pair<QString, QString>;

void setRow(TUiStringGrid& grid, int index, const Row& row)
{
    grid.SetCells(0, index, row.first);
    grid.SetCells(1, index, row.second);
}

/// Below the header, by name; with no rows, an empty one.
void fillGrid(TUiStringGrid& grid, QList<Row> rows)
{
    std::ranges::stable_sort(rows, sortsBefore, &Row::first);
    grid.SetRowCount(std::max(2, int(rows.size()) + 1));
    for (int index = 1; index < grid.RowCount(); ++index)
        setRow(grid, index, rows.value(index - 1));
}

QString selectedName(const TUiStringGrid& grid)
{
    return grid.Cells(0, grid.Row());
}

} // namespace

void TVCSettings::updateEditButtons()
{
    const bool hasEntry = (onAccountsPage() && !grd_accounts.Cells(0, 1).isEmpty())
                          || (onContactsPage() && !grd_contacts.Cells(0, 1).isEmpty());
    btn_modify.SetEnabled(hasEntry);
    btn_delete.SetEnabled(hasEntry);
}

void TVCSettings::loadAccountsPage()
{
    setRow(grd_accounts, 0, {"Account name", "Gateway"});
    fillAccounts();
    popup_gateways.Clear();
    for (const auto& [name, gateway] : TBCGatewayManager::getInstance().getGateways()) {
        auto* item = new TMenuItem(&popup_gateways);
        item->setText(QString(name).replace("&", "&&"));
        connect(item, &TMenuItem::OnClick, this, [this, gateway = gateway] { btn_addSelect(*gateway); });
    }
}

void TVCSettings::fillAccounts()
{
    QList<Row> rows;
    for (const auto& [name, account] : TBCAccountManager::getInstance().getAccounts())
        rows.append({name, account->getGateway()->getName()});
    fillGrid(grd_accounts, rows);
    updateEditButtons();
}

// A failed write is shown; the change stays in the list, and goes into the file with the next one.
void TVCSettings::saveAccounts()
{
    guarded([] { TBCAccountManager::getInstance().saveAccounts(); });
    fillAccounts();
}

void TVCSettings::btn_addSelect(IGateway& gateway)
{
    TBCAccountManager& accounts = TBCAccountManager::getInstance();
    const Ref<IAccount> account = createAccountOf(gateway);
    account->setName(accounts.makeUniqueName(account, gateway.getName()));
    if (TVCEditAccount::editAccount(account) != mrOk)
        return;
    accounts.addAccount(account);
    saveAccounts();
}

void TVCSettings::modifyAccount()
{
    const Ref<IAccount> account = TBCAccountManager::getInstance().getAccount(selectedName(grd_accounts));
    if (!account || TVCEditAccount::editAccount(account) != mrOk)
        return;
    saveAccounts();
    // It is loaded again, with its new settings, when the dialog has closed.
    TBCAccountLoadManager::getInstance().unloadAccount(account);
}

void TVCSettings::deleteAccount()
{
    TBCAccountManager& accounts = TBCAccountManager::getInstance();
    const QString name = selectedName(grd_accounts);
    if (!accounts.getAccount(name) || !confirm("Do you really want to delete this account?"))
        return;
    accounts.removeAccount(name);
    saveAccounts();
}

void TVCSettings::loadContactsPage()
{
    setRow(grd_contacts, 0, {"Name", "Number"});
    fillContacts();
}

void TVCSettings::fillContacts()
{
    QList<Row> rows;
    for (const auto& [key, contact] : TBCContactManager::getInstance().getContacts())
        rows.append({contact->getName(), contact->getNumber()});
    fillGrid(grd_contacts, rows);
    updateEditButtons();
}

void TVCSettings::saveContacts()
{
    guarded([] { TBCContactManager::getInstance().saveContacts(); });
    fillContacts();
}

void TVCSettings::btn_contacts_addClick()
{
    TBCContactManager& book = TBCContactManager::getInstance();
    const Ref<IContact> contact = makeRef<TBCContact>();
    if (TVCEditContact::editContact(contact) != mrOk)
        return;
    book.addContact(contact);
    saveContacts();
}

void TVCSettings::modifyContact()
{
    TBCContactManager& book = TBCContactManager::getInstance();
    const QString name = selectedName(grd_contacts);
    const Ref<IContact> contact = book.findContactByName(name);
    if (!contact || TVCEditContact::editContact(contact) != mrOk)
        return;
    book.removeContact(name);
    book.addContact(contact);
    saveContacts();
}

void TVCSettings::deleteContact()
{
    TBCContactManager& book = TBCContactManager::getInstance();
    const QString name = selectedName(grd_contacts);
    if (!book.findContactByName(name) || !confirm("Do you really want to delete this contact?"))
        return;
    book.removeContact(name);
    saveContacts();
}
