#include "windows/update/UVCNewVersion.h"

#include "controls/buttons/UiButton.h"
#include "core/BCThreadManager.h"
#include "core/network/BCUtils.h"
#include "platform/widgets/Shell.h"
#include "platform/widgets/components/Timer.h"
#include "platform/widgets/forms/Application.h"
#include "platform/widgets/standard/LinkLabel.h"
#include "windows/common/Messages.h"
#include "windows/update/SetupDownload.h"

#include <QScopedValueRollback>

namespace {

constexpr QStringView userAbort = u"User abort";

int asParts(qint64 bytes)
{
    return int(std::min<qint64>(bytes, INT_MAX));
}

} // namespace

TVCNewVersion::TVCNewVersion()
    : TLayoutForm("update/NewVersion.xml")
{
    SetAppWindow(true);
    const auto button = [this](const char* name) { return &FindComponent<TUiButton>(*this, name); };
    connect(button("btn_check_cancel"), &TUiButton::OnClick, this, &TVCNewVersion::btn_check_cancelClick);
    connect(button("btn_noupdate_close"), &TUiButton::OnClick, this, &TVCNewVersion::btn_check_cancelClick);
    connect(button("btn_found_cancel"), &TUiButton::OnClick, this, &TVCNewVersion::btn_found_cancelClick);
    connect(button("btn_found_update"), &TUiButton::OnClick, this, &TVCNewVersion::btn_found_updateClick);
    connect(button("btn_download_cancel"), &TUiButton::OnClick, this, &TVCNewVersion::btn_download_cancelClick);
    connect(this, &TForm::OnClose, this, &TVCNewVersion::FormClose);
    connect(&FindComponent<TTimer>(*this, "check_timer"), &TTimer::OnTimer, this, &TVCNewVersion::check_timerTimer);
    connect(&FindComponent<TLinkLabel>(*this, "lbl_link"), &TLinkLabel::OnLinkClick, this,
            &TVCNewVersion::lbl_linkLinkClick);
}

void TVCNewVersion::lbl_linkLinkClick()
{
    openAddress(Product::projectPage);
}

void TVCNewVersion::showPage(const char* name)
{
    TUiTabSheet& page = component(name);
    pageControl.SetActivePage(&page);
    page.SelectFirst();
}

void TVCNewVersion::checkForUpdates()
{
    if (m_downloading)
        return;
    endCheck();
    showPage("tab_searching_update");
    m_found = false;

    const TMailbox mailbox = m_checkReceiver.mailbox();
    m_check = TBCThreadManager::getInstance().createUpdateThread(true);
    m_check->OnUpdateFound = [this, mailbox](const QString& installed, const QString& newest) {
        mailbox.post([=, this] { onUpdateFound(installed, newest); });
    };
    m_check->OnTerminate = [this, mailbox] { mailbox.post([this] { onCheckTerminate(); }); };
    m_check->Resume();
    ShowModal();
}

void TVCNewVersion::showUpdate(const QString& installed, const QString& newest)
{
    onUpdateFound(installed, newest);
    Show();
}

void TVCNewVersion::onUpdateFound(const QString& installed, const QString& newest)
{
    m_found = true;
    lbl_found_actual_version.SetCaption(installed);
    lbl_found_newest_version.SetCaption(newest);
    if (!m_downloading)
        showPage("tab_found_update");
}

void TVCNewVersion::onCheckTerminate()
{
    lbl_no_update.SetCaption(std::exchange(m_check, nullptr)->failed() ? "The update check failed."
                                                                       : "No update found.");
    if (!m_found)
        showPage("tab_no_update");
}

void TVCNewVersion::endCheck()
{
    if (const auto check = std::exchange(m_check, nullptr))
        check->Terminate();
    m_checkReceiver.reset();
}

void TVCNewVersion::check_timerTimer()
{
    if (check_progress.PartsComplete() < check_progress.TotalParts())
        check_progress.AdvancePartsComplete();
    else
        check_progress.SetPartsComplete(0);
}

void TVCNewVersion::downloadUpdate()
{
    const QScopedValueRollback downloading(m_downloading, true);
    showPage("tab_download");
    onDownloadWorkBegin(0);
    try {
        THttpClient http = TBCUtils::createHttp(true);
        http.OnWorkBegin = std::bind_front(&TVCNewVersion::onDownloadWorkBegin, this);
        http.OnWork = std::bind_front(&TVCNewVersion::onDownloadWork, this);
        downloadAndStartSetup(http);
    } catch (const Exception& error) {
        if (error.message() != userAbort)
            showWarning("Error while downloading the setup:\r\n" + error.message());
    }
    Close();
}

void TVCNewVersion::onDownloadWorkBegin(qint64 total)
{
    download_progress.SetPartsComplete(0);
    download_progress.SetTotalParts(asParts(total));
}

void TVCNewVersion::onDownloadWork(qint64 received)
{
    download_progress.SetPartsComplete(asParts(received));
    Application().ProcessMessages();
    // Cancel closes the window, as the close box does; a modal one stays up until this handler has returned.
    if (!Visible() || ModalResult() == mrCancel || Application().Terminated())
        throw Exception(userAbort.toString());
}
