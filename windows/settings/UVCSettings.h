#pragma once

#include "controls/buttons/UiCheckBox.h"
#include "controls/buttons/UiMenuButton.h"
#include "controls/edits/UiNumericEdit.h"
#include "controls/lists/UiComboBox.h"
#include "controls/lists/UiStringGrid.h"
#include "controls/panels/UiCustomPanel.h"
#include "controls/tabs/UiPageControl.h"
#include "core/contract/Interfaces.h"
#include "core/settings/BCConstants.h"
#include "windows/common/LayoutForm.h"

/// The settings dialog. Options, proxy and shortcuts are saved by its Close button; a change of the accounts or of the
/// address book is saved at once.
class TVCSettings : public TLayoutForm {
    Q_OBJECT

public:
    static TModalResult showSettings() { return TVCSettings().ShowModal(); }
    /// Raises for a name that is no modifier's.
    static TBCShortcut encodeShortcut(const QString& modifierName, QChar key);

private:
    struct ShortcutEditor {
        TUiComboBox& modifier;
        TUiEdit& key;

        void show(TBCShortcut shortcut) const;
        TBCShortcut value() const { return encodeShortcut(modifier.Text(), key.Text().at(0)); }
    };

    TVCSettings();

    // The dialog and its options (UVCSettings.cpp)
    void FormShow();
    void loadGeneralPage();
    void loadNetworkPage();
    void loadShortcutsPage();
    void pagecontrolChange();
    void ckb_suffixClick();
    void ckb_proxyClick() { pnl_proxy.SetVisible(ckb_proxy.GetChecked()); }
    void btn_donate_meClick();
    void btn_update_nowClick();
    void btn_closeClick();
    void validateSettings() const;
    bool saveSettings();
    QString suffixToStore() const;

    // Accounts and contacts (UVCSettingsLists.cpp)
    void loadAccountsPage();
    void fillAccounts();
    void btn_addSelect(IGateway& gateway);
    void btn_modifyClick() { onAccountsPage() ? modifyAccount() : modifyContact(); }
    void btn_deleteClick() { onAccountsPage() ? deleteAccount() : deleteContact(); }
    void modifyAccount();
    void deleteAccount();
    void saveAccounts();
    void loadContactsPage();
    void fillContacts();
    void btn_contacts_addClick();
    void modifyContact();
    void deleteContact();
    void saveContacts();
    void updateEditButtons();
    bool onAccountsPage() const { return pagecontrol.ActivePage() == &tab_accounts; }
    bool onContactsPage() const { return pagecontrol.ActivePage() == &tab_contacts; }

    TUiPageControl& pagecontrol = component("pagecontrol");
    TUiTabSheet& tab_accounts = component("tab_accounts");
    TUiTabSheet& tab_contacts = component("tab_contacts");
    TUiCheckBox& ckb_update = component("ckb_update");
    TUiCheckBox& ckb_sent_confirmation = component("ckb_sent_confirmation");
    TUiEdit& edt_copy_address = component("edt_copy_address");
    TUiCheckBox& ckb_suffix = component("ckb_suffix");
    TUiEdit& edt_suffix = component("edt_suffix");
    TUiCheckBox& ckb_proxy = component("ckb_proxy");
    TUiCustomPanel& pnl_proxy = component("pnl_proxy");
    TUiEdit& edt_proxy_host = component("edt_proxy_host");
    TUiNumericEdit& edt_proxy_port = component("edt_proxy_port");
    TUiEdit& edt_proxy_username = component("edt_proxy_username");
    TUiEdit& edt_proxy_password = component("edt_proxy_password");
    TUiStringGrid& grd_accounts = component("grd_accounts");
    TUiStringGrid& grd_contacts = component("grd_contacts");
    TUiMenuButton& btn_accounts_add = component("btn_accounts_add");
    TUiBitBtn& btn_contacts_add = component("btn_contacts_add");
    TUiBitBtn& btn_modify = component("btn_modify");
    TUiBitBtn& btn_delete = component("btn_delete");
    TPopupMenu& popup_gateways = component("popup_gateways");
    const ShortcutEditor m_newMessage{component("sel_sct_newmessage_init"), component("edt_sct_newmessage_key")};
    const ShortcutEditor m_clearRecipients{component("sel_sct_clearrecipients_init"),
                                           component("edt_sct_clearrecipients_key")};
    const ShortcutEditor m_send{component("sel_sct_send_init"), component("edt_sct_send_key")};
};
