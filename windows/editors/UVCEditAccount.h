#pragma once

#include "controls/edits/UiEdit.h"
#include "controls/panels/UiGroupBox.h"
#include "core/contract/Interfaces.h"
#include "windows/common/LayoutForm.h"

/// Edits an account's name and, on the page that its gateway supplies, its settings. Storing the account is the
/// caller's job.
class TVCEditAccount : public TLayoutForm {
    Q_OBJECT

public:
    /// `mrOk` if the account has been given what the user entered.
    static TModalResult editAccount(const Ref<IAccount>& account) { return TVCEditAccount(account).ShowModal(); }

    explicit TVCEditAccount(Ref<IAccount> account);

private:
    void FormShow();
    void placePage(QWidget& page);
    void btn_okClick();
    bool validate();

    TUiGroupBox& grp_general = component("grp_general");
    TUiEdit& edt_account_name = component("edt_account_name");
    TUiCustomPanel& pnl_navi = component("pnl_navi");

    const Ref<IAccount> m_account;
    Ref<IAccountSettingsFrame> m_page;
};
