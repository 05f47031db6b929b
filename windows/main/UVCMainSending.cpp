#include "core/settings/BCSettings.h"
#include "windows/common/Messages.h"
#include "windows/main/Recipients.h"
#include "windows/main/Shortcuts.h"
#include "windows/main/UVCMain.h"
#include "windows/sending/UVCSending.h"

#include <QScopeGuard>

namespace {

/// A gateway that cannot tell is reported, and its send's own error is shown after all.
bool wasAborted(IAccount& account)
{
    bool aborted = false;
    guarded([&] { aborted = account.getGateway()->wasAborted(); });
    return aborted;
}

/// A contact that was renamed or deleted after it was listed leaves a line that names nobody.
QString unknownRecipientsWarning(const QStringList& lines)
{
    const QString quoted = QString("\"%1\"").arg(lines.join("\", \""));
    return lines.size() == 1 ? "Unknown contact or invalid phone number: " + quoted + "."
                             : "Unknown contacts or invalid phone numbers: " + quoted + ".";
}

} // namespace

bool TVCMain::eventFilter(QObject* receiver, QEvent* event)
{
    bool handled = false;
    if (event->type() == QEvent::KeyPress && receiver->isWidgetType())
        guarded([&] { handled = appMessage(static_cast<QKeyEvent&>(*event)); });
    return handled;
}

bool TVCMain::appMessage(const QKeyEvent& event)
{
    // Every shortcut has Ctrl, so plain typing need not read the settings.
    if (!event.modifiers().testFlag(Qt::ControlModifier) || QApplication::activeModalWidget())
        return false;
    const TBCSettings& settings = TBCSettings::getInstance();
    void (TVCMain::*action)() = nullptr;
    if (shortcutMatches(settings.getNewMessageShortcut(), event))
        action = &TVCMain::newMessage;
    else if (shortcutMatches(settings.getClearRecipientsShortcut(), event))
        action = &TVCMain::clearRecipients;
    else if (shortcutMatches(settings.getSendShortcut(), event) && grp_recipients.Enabled())
        action = &TVCMain::send;
    else
        return false;
    // A key held down repeats, and the message would go out once more after each send.
    if (!event.isAutoRepeat())
        (this->*action)();
    return true;
}

void TVCMain::send()
{
    if (msg.document()->isEmpty())
        return;
    btn_add.Click();
    if (lst_recipients.count() == 0) {
        showWarning("You have not specified any recipients yet.");
        return sel_mobile_nr.SetFocus();
    }
    setEditingEnabled(false);
    btn_send.SetFocus();
    sendMessage();
    refreshAccounts();
}

void TVCMain::sendMessage()
{
    const auto unlock = qScopeGuard([this] {
        setEditingEnabled(true);
        btn_send.SetCaption("Send");
        btn_send.SetEnabled(true);
    });
    const TBCSettings& settings = TBCSettings::getInstance();
    const auto recipients = buildRecipientSet(lst_recipients.Items(), settings.getCopySms());
    if (!recipients.unknown.isEmpty())
        return showWarning(unknownRecipientsWarning(recipients.unknown));
    const Ref<IAccount> account = settings.getLastActiveAccount();
    if (!account)
        return;

    lbl_msg_sent.SetVisible(false);
    const TSendingResult result = TVCSending::send(account, msg.Text() + settings.getSuffix(), recipients.contacts);
    if (result.success) {
        lbl_msg_sent.SetVisible(true);
        if (settings.getSentConfirmation())
            showInformation("The message has been sent.");
    } else if (wasAborted(*account)) {
        showWarning("User abort!");
    } else {
        showError("Error while sending the sms:\r\n" + result.errorMessage);
    }
}

void TVCMain::setEditingEnabled(bool enabled)
{
    for (TControl* control : std::initializer_list<TControl*>{&sel_mobile_nr, &btn_add, &lst_recipients, &btn_remove,
                                                              &msg, &btn_settings, &sel_account})
        control->SetEnabled(enabled);
}
