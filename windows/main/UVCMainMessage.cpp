#include "core/contacts/BCContactManager.h"
#include "core/settings/BCSettings.h"
#include "windows/common/Messages.h"
#include "windows/main/MessageText.h"
#include "windows/main/Recipients.h"
#include "windows/main/UVCMain.h"

void TVCMain::msgChange()
{
    const QString text = msg.Text();
    if (const QString clean = cleanMessage(text); clean != text) {
        const qsizetype caret = cleanMessage(msg.document()->toRawText().left(msg.textCursor().position())).size();
        // This runs the handler again, which then counts.
        msg.SetText(clean);
        QTextCursor cursor = msg.textCursor();
        cursor.setPosition(std::min(int(caret), msg.document()->characterCount() - 1));
        return msg.setTextCursor(cursor);
    }

    lbl_msg_sent.SetVisible(false);
    const TBCSettings& settings = TBCSettings::getInstance();
    const QString whole = text + settings.getSuffix();
    TStringArray parts, longParts;
    if (const Ref<IAccount> account = settings.getLastActiveAccount()) {
        account->splitSms(whole, parts);
        account->splitLongSms(whole, longParts);
    }
    lbl_smscount.SetCaption(
        QString("%1 Chars / %2 SMS / %3 LongSMS").arg(whole.toUcs4().size()).arg(parts.size()).arg(longParts.size()));
}

void TVCMain::msgKeyPress(char32_t& character)
{
    if (character == U'<' || character == U'>')
        character = 0;
}

void TVCMain::newMessage()
{
    lbl_msg_sent.SetVisible(false);
    msg.SetText({});
    clearRecipients();
    msg.SetFocus();
}

bool TVCMain::addRecipient(const QString& entry)
{
    if (entry.isEmpty())
        return false;
    Ref<IContact> contact = TBCContactManager::getInstance().findContact(entry);
    if (lst_recipients.IndexOf(entry) >= 0 || (contact && lst_recipients.IndexOf(contact->getName()) >= 0)) {
        showInformation("This recipient is already in the list.");
        return false;
    }
    if (!contact && !TBCContactManager::isValidNumber(entry)) {
        showWarning("Unknown contact or invalid phone number.");
        return false;
    }
    if (!contact) {
        contact = offerNewContact(entry);
        refreshContacts();
    }

    lst_recipients.Add(contact ? contact->getName() : entry);
    sel_mobile_nr.SetItemIndex(-1);
    sel_mobile_nr.SetText({});
    sel_mobile_nr.SetFocus();
    return true;
}

void TVCMain::sel_mobile_nrKeyPress(char32_t& character)
{
    if (character != U'\r')
        return;
    btn_add.Click();
    // Leaving the box and coming back ends its search.
    btn_add.SetFocus();
    sel_mobile_nr.SetFocus();
}

void TVCMain::lst_recipientsKeyPress(char32_t& character)
{
    if (character != U'\b')
        return;
    // The list's own search may have moved the selection since the key went down.
    lst_recipients.SetItemIndex(m_recipientAtKeyDown);
    btn_remove.Click();
}

void TVCMain::clearRecipients()
{
    lst_recipients.Clear();
    sel_mobile_nr.SetFocus();
}

void TVCMain::refreshContacts()
{
    QStringList names;
    for (const auto& [key, contact] : TBCContactManager::getInstance().getContacts())
        names.append(contact->getName());
    sel_mobile_nr.SetItems(names);
}
