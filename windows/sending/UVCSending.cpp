#include "windows/sending/UVCSending.h"

#include "foundation/KPFunctions.h"

#include <QTimer>

TSendingResult TVCSending::send(const Ref<IAccount>& account, const QString& text, const TContactSet& recipients)
{
    TVCSending window(account, text, recipients);
    window.ShowModal();
    // Only the end of the program leaves that loop early; a question that can no longer be asked must not block it.
    window.m_receiver.reset();
    if (!window.m_ended)
        guarded([&] { account->abortSending(); });
    window.m_thread->WaitFor();
    return window.m_thread->getResult();
}

TVCSending::TVCSending(const Ref<IAccount>& account, const QString& text, const TContactSet& recipients)
    : TLayoutForm("sending/Sending.xml")
    , m_account(account)
    , m_thread(std::make_shared<TSendingThread>(account, recipients, text))
{
    connect(this, &TForm::OnShow, this, &TVCSending::FormShow);
    connect(&btn_abort, &TUiBitBtn::OnClick, this, &TVCSending::btn_abortClick);
    connect(&messageDlgTimer, &TTimer::OnTimer, this, &TVCSending::showMessageDlg);
    connect(this, &TForm::OnCloseQuery, this, &TVCSending::FormCloseQuery);
    m_thread->OnTerminate = [this, mailbox = m_receiver.mailbox()] {
        if (mailbox.isOpen())
            onThreadTerminate();
    };
    installCallbacks();
}

// The gateway keeps both after the window has gone; the mailbox then drops their calls.
void TVCSending::installCallbacks()
{
    const TMailbox mailbox = m_receiver.mailbox();
    const Ref<IGateway> gateway = m_account->getGateway();
    gateway->setProgressCallback(
        [this, mailbox](const QString& text, int percent) { mailbox.post([=, this] { onProgress(text, percent); }); });
    gateway->setMessageDialogCallback([this, mailbox](const QString& message, const QString& caption, TMsgDlgType type,
                                                      TMsgDlgButtons buttons, const QStringList& captions) {
        return mailbox.isOpen() ? onMessageDialog(mailbox, message, caption, type, buttons, captions) : int(mrCancel);
    });
}

void TVCSending::FormShow()
{
    btn_abort.SetEnabled(true);
    onProgress({}, 0);
    m_thread->Resume();
}

// Closing asks the gateway to stop; the window goes when the send has ended.
void TVCSending::FormCloseQuery(bool& canClose)
{
    canClose = m_ended;
    if (!m_ended && btn_abort.Enabled())
        btn_abortClick();
}

// Only while the window is there: it waits for the sending thread before it goes, and later calls stop at the mailbox.
int TVCSending::onMessageDialog(const TMailbox& mailbox, const QString& message, const QString& caption,
                                TMsgDlgType type, TMsgDlgButtons buttons, const QStringList& captions)
{
    // Asked from the main thread, as by an abort, the question cannot wait for that thread's timer.
    if (isMainThread())
        return messageDlgEx(message, caption, type, buttons, captions);
    const std::shared_ptr<TMessageDlgRec> request(new TMessageDlgRec{message, caption, type, buttons, captions});
    mailbox.post([this, request] {
        m_request = request;
        messageDlgTimer.SetEnabled(true);
    });
    while (!request->done && mailbox.isOpen())
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return request->result.load();
}

void TVCSending::onProgress(const QString& text, int percent)
{
    lbl_status.SetCaption(text);
    progress.SetPercent(quint16(std::clamp(percent, 0, 100)));
}

void TVCSending::showMessageDlg()
{
    messageDlgTimer.SetEnabled(false);
    const auto request = std::exchange(m_request, nullptr);
    request->result =
        messageDlgEx(request->message, request->caption, request->type, request->buttons, request->captions);
    request->done = true;
}

void TVCSending::btn_abortClick()
{
    btn_abort.SetEnabled(false);
    m_account->abortSending();
}

void TVCSending::onThreadTerminate()
{
    m_ended = true;
    QTimer::singleShot(500, Qt::PreciseTimer, this, [this] { SetModalResult(mrOk); });
}
