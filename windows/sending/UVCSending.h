#pragma once

#include "controls/buttons/UiBitBtn.h"
#include "controls/status/UiProgressStatus.h"
#include "platform/system/MainThread.h"
#include "platform/widgets/components/Timer.h"
#include "platform/widgets/standard/Label.h"
#include "windows/common/LayoutForm.h"
#include "windows/sending/SendingThread.h"

/// Runs one send: shows its progress and the gateway's questions, and lets the user abort it.
class TVCSending : public TLayoutForm {
    Q_OBJECT

public:
    /// Returns when the send has ended and the window has closed.
    static TSendingResult send(const Ref<IAccount>& account, const QString& text, const TContactSet& recipients);

private:
    /// A dialog that the gateway has asked for, and waits for.
    struct TMessageDlgRec {
        QString message;
        QString caption;
        TMsgDlgType type;
        TMsgDlgButtons buttons;
        QStringList captions;
        std::atomic<bool> done = false;
        std::atomic<int> result = mrCancel;
    };

    TVCSending(const Ref<IAccount>& account, const QString& text, const TContactSet& recipients);

    void installCallbacks();
    void FormShow();
    void FormCloseQuery(bool& canClose);
    void onProgress(const QString& text, int percent);
    /// Shows the gateway's question on the main thread, and returns the button pressed.
    int onMessageDialog(const TMailbox& mailbox, const QString& message, const QString& caption, TMsgDlgType type,
                        TMsgDlgButtons buttons, const QStringList& captions);
    void showMessageDlg();
    void btn_abortClick();
    void onThreadTerminate();

    TLabel& lbl_status = component("lbl_status");
    TUiProgressStatus& progress = component("progress");
    TUiBitBtn& btn_abort = component("btn_abort");
    TTimer& messageDlgTimer = component("messageDlgTimer");

    const Ref<IAccount> m_account;
    const std::shared_ptr<TSendingThread> m_thread;
    std::shared_ptr<TMessageDlgRec> m_request;
    bool m_ended = false;
    TReceiver m_receiver;
};
