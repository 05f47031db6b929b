#include "windows/main/UVCMain.h"

#include "controls/status/UiVersionInfo.h"
#include "core/BCGatewayManager.h"
#include "core/BCThreadManager.h"
#include "core/accounts/BCAccountManager.h"
#include "core/contacts/BCContactManager.h"
#include "core/settings/BCSettings.h"
#include "platform/system/Files.h"
#include "platform/system/Process.h"
#include "platform/widgets/forms/Application.h"
#include "windows/about/UVCAbout.h"
#include "windows/common/Messages.h"
#include "windows/main/BCStatusTextManager.h"
#include "windows/main/UnreadableAccounts.h"
#include "windows/migration/UVCMergeManager.h"
#include "windows/settings/UVCSettings.h"
#include "windows/update/UVCNewVersion.h"

TVCMain::TVCMain()
    : TLayoutForm("main/Main.xml")
{
    connectHandlers();
    FormCreate();
}

void TVCMain::connectHandlers()
{
    connect(this, &TForm::OnShow, this, &TVCMain::FormShow);
    connect(this, &TForm::OnClose, this, &TVCMain::FormClose);
    connect(&Timer1, &TTimer::OnTimer, this, &TVCMain::Timer1Timer);
    connect(&errorProcessingThread, &TTimer::OnTimer, this, &TVCMain::processThreadErrors);

    connect(&msg, &TUiMemo::OnChange, this, &TVCMain::msgChange);
    connect(&msg, &TUiMemo::OnKeyPress, this, &TVCMain::msgKeyPress);
    connect(&sel_mobile_nr, &TUiComboBox::OnKeyPress, this, &TVCMain::sel_mobile_nrKeyPress);
    connect(&lst_recipients, &TUiListBox::OnKeyDown, this, &TVCMain::lst_recipientsKeyDown);
    connect(&lst_recipients, &TUiListBox::OnKeyPress, this, &TVCMain::lst_recipientsKeyPress);
    connect(&btn_add, &TUiButton::OnClick, this, &TVCMain::btn_addClick);
    connect(&btn_remove, &TUiButton::OnClick, this, &TVCMain::btn_removeClick);
    connect(&btn_send, &TUiButton::OnClick, this, &TVCMain::btn_sendClick);
    connect(&btn_settings, &TUiButton::OnClick, this, &TVCMain::btn_settingsClick);
    connect(&sel_account, &TUiComboBox::OnChange, this, &TVCMain::sel_accountChange);

    const auto item = [this](const char* name) { return &FindComponent<TMenuItem>(*this, name); };
    connect(item("item_exit"), &TMenuItem::OnClick, this, &TVCMain::item_exitClick);
    connect(item("item_settings"), &TMenuItem::OnClick, this, &TVCMain::btn_settingsClick);
    connect(item("item_about"), &TMenuItem::OnClick, this, &TVCMain::item_aboutClick);
}

void TVCMain::FormCreate()
{
    FindComponent<TUiVersionInfo>(*this, "versionInfo").SetFilePath(executablePath());
    TLabel& lbl_status = component("lbl_status");
    lbl_status.setIndent(6);
    TBCStatusTextManager::getInstance().showIn(lbl_status);
    qApp->installEventFilter(this);
    observeAccountLoading();
}

void TVCMain::FormShow()
{
    m_closing = false;
    bool canStart = false;
    guarded([&] {
        if (!Application().TheForm<TVCMergeManager>().mergeIfNeeded())
            return;
        loadGateways();
        if (TBCGatewayManager::getInstance().getGateways().empty())
            return showError("No gateways registered!\r\nAborting start.");
        canStart = true;
    });
    if (!canStart)
        return Close();

    // Each on its own: a settings file that cannot be read is reported, and the rest still starts.
    guarded([this] { refreshContacts(); });
    guarded([this] {
        updateSendEnabling();
        m_accounts.prefer(TBCSettings::getInstance().getLastActiveAccount());
        loadAccounts(true);
    });
    Timer1.SetEnabled(true);
}

void TVCMain::FormClose()
{
    TBCAccountLoadManager& loads = TBCAccountLoadManager::getInstance();
    m_closing = true;
    m_loadStatus.finish();
    loads.removeObserver(m_loadObserver);
    m_receiver.reset();
    errorProcessingThread.SetEnabled(false);
    Timer1.SetEnabled(false);
    guarded([] { TBCContactManager::getInstance().saveContacts(); });
    for (const Ref<IAccount>& account : loads.getAccountsInState(alsLoading))
        guarded([&] { loads.unloadAccount(account); });
}

void TVCMain::loadGateways()
{
    const QString folder = executableFolder() + "gateways/";
    for (const QString& name : listFolder(folder)) {
        if (name.endsWith(".dll"))
            TBCGatewayManager::getInstance().loadGateway(folder + name);
    }
}

void TVCMain::loadAccounts(bool reportErrors)
{
    const QString report =
        reportErrors ? unreadableAccountsReport(TBCAccountManager::getInstance().erroneousAccounts()) : QString();
    if (!report.isEmpty())
        showError(report, "Quillpost - Account loading process");
    TBCAccountLoadManager::getInstance().loadAllAccounts();
}

void TVCMain::Timer1Timer()
{
    Timer1.SetEnabled(false);
    if (!TBCSettings::getInstance().getUpdateCheck())
        return;
    const auto thread = TBCThreadManager::getInstance().createUpdateThread(true);
    thread->OnUpdateFound = [this, mailbox = m_receiver.mailbox()](const QString& installed, const QString& newest) {
        mailbox.post([=, this] { onStartupUpdateFound(installed, newest); });
    };
    thread->Resume();
}

void TVCMain::onStartupUpdateFound(const QString& installed, const QString& newest)
{
    Application().TheForm<TVCNewVersion>().showUpdate(installed, newest);
}

void TVCMain::item_aboutClick()
{
    Application().TheForm<TVCAbout>().ShowModal();
}

void TVCMain::btn_settingsClick()
{
    TVCSettings::showSettings();
    guarded([this] { refreshAccounts(); });
    guarded([this] { loadAccounts(false); });
    refreshContacts();
}
