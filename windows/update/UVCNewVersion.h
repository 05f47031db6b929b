#pragma once

#include "controls/status/UiProgressBar.h"
#include "controls/tabs/UiPageControl.h"
#include "core/network/BCUpdateThread.h"
#include "platform/system/MainThread.h"
#include "platform/widgets/standard/Label.h"
#include "windows/common/LayoutForm.h"

/// Shows the outcome of an update check, and fetches and starts the setup of a newer version.
class TVCNewVersion : public TLayoutForm {
    Q_OBJECT

public:
    TVCNewVersion();

    /// Runs a check of its own, modally.
    void checkForUpdates();
    /// Offers an update without blocking.
    void showUpdate(const QString& installed, const QString& newest);

private:
    void showPage(const char* name);
    void onUpdateFound(const QString& installed, const QString& newest);
    void onCheckTerminate();
    void endCheck();
    /// Whichever way the window closes, a running check is told to end.
    void FormClose() { endCheck(); }
    void check_timerTimer();
    /// Also for the Close button of the page that says that there is none.
    void btn_check_cancelClick() { Close(); }
    void btn_found_cancelClick() { Close(); }
    void btn_found_updateClick() { downloadUpdate(); }
    /// The download ends at its next progress, when it sees the window closed.
    void btn_download_cancelClick() { Close(); }
    void lbl_linkLinkClick();
    void downloadUpdate();
    void onDownloadWorkBegin(qint64 total);
    void onDownloadWork(qint64 received);

    TUiPageControl& pageControl = component("pageControl");
    TUiProgressBar& check_progress = component("check_progress");
    TUiProgressBar& download_progress = component("download_progress");
    TLabel& lbl_found_actual_version = component("lbl_found_actual_version");
    TLabel& lbl_found_newest_version = component("lbl_found_newest_version");
    TLabel& lbl_no_update = component("lbl_no_update");

    bool m_found = false;
    bool m_downloading = false;
    std::shared_ptr<TBCUpdateThread> m_check;
    /// Of the running check only.
    TReceiver m_checkReceiver;
};
