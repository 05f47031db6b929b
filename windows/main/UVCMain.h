#pragma once

#include "controls/buttons/UiButton.h"
#include "controls/edits/UiMemo.h"
#include "controls/lists/UiComboBox.h"
#include "controls/lists/UiListBox.h"
#include "controls/panels/UiGroupBox.h"
#include "core/accounts/BCAccountLoadManager.h"
#include "platform/system/MainThread.h"
#include "platform/widgets/components/Timer.h"
#include "platform/widgets/standard/Label.h"
#include "windows/common/LayoutForm.h"
#include "windows/main/AccountList.h"
#include "windows/main/ErrorQueue.h"
#include "windows/main/LoadStatus.h"

/// The main window: the message, its recipients, the account, and the way to every other window.
class TVCMain : public TLayoutForm {
    Q_OBJECT

public:
    TVCMain();

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    // Start and end (UVCMain.cpp)
    void FormCreate();
    void connectHandlers();
    void FormShow();
    void FormClose();
    void item_exitClick() { Close(); }
    void item_aboutClick();
    void loadGateways();
    void loadAccounts(bool reportErrors);
    void Timer1Timer();
    void onStartupUpdateFound(const QString& installed, const QString& newest);
    void btn_settingsClick();

    // Accounts (UVCMainAccounts.cpp)
    void observeAccountLoading();
    void onAccountLoadStateChange(const Ref<IAccount>& account, TBCAccountLoadState state);
    void onAccountLoadError(const Ref<IAccount>& account, const QString& message);
    void processThreadErrors();
    void refreshAccounts();
    void sel_accountChange();
    void updateSendEnabling();

    // The message and its recipients (UVCMainMessage.cpp)
    void msgChange();
    void msgKeyPress(char32_t& character);
    void newMessage();
    bool addRecipient(const QString& entry);
    void btn_addClick() { addRecipient(sel_mobile_nr.Text()); }
    void btn_removeClick() { lst_recipients.Delete(lst_recipients.ItemIndex()); }
    void sel_mobile_nrKeyPress(char32_t& character);
    void lst_recipientsKeyDown() { m_recipientAtKeyDown = lst_recipients.ItemIndex(); }
    void lst_recipientsKeyPress(char32_t& character);
    void clearRecipients();
    void refreshContacts();

    // Sending (UVCMainSending.cpp)
    bool appMessage(const QKeyEvent& event);
    void btn_sendClick() { send(); }
    void send();
    void sendMessage();
    void setEditingEnabled(bool enabled);

    TUiMemo& msg = component("msg");
    TLabel& lbl_smscount = component("lbl_smscount");
    TLabel& lbl_msg_sent = component("lbl_msg_sent");
    TUiGroupBox& grp_recipients = component("grp_recipients");
    TUiComboBox& sel_mobile_nr = component("sel_mobile_nr");
    TUiListBox& lst_recipients = component("lst_recipients");
    TUiButton& btn_add = component("btn_add");
    TUiButton& btn_remove = component("btn_remove");
    TUiGroupBox& grp_navi = component("grp_navi");
    TUiButton& btn_send = component("btn_send");
    TUiButton& btn_settings = component("btn_settings");
    TUiComboBox& sel_account = component("sel_account");
    TTimer& Timer1 = component("Timer1");
    TTimer& errorProcessingThread = component("errorProcessingThread");

    bool m_closing = false;
    int m_recipientAtKeyDown = -1;
    AccountList m_accounts{sel_account};
    LoadStatus m_loadStatus;
    ErrorQueue m_threadErrors;
    TBCAccountLoadManager::Observer m_loadObserver;
    TReceiver m_receiver;
};
