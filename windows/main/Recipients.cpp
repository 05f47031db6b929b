#include "windows/main/Recipients.h"

#include "core/contacts/BCContactManager.h"
#include "platform/system/IniFile.h"
#include "platform/widgets/dialogs/InputDialog.h"
#include "windows/common/Messages.h"

namespace {

/// The contact of the address book with that name or number, else a temporary one for a valid number, else null.
Ref<IContact> recipientFor(const QString& entry)
{
    if (Ref<IContact> contact = TBCContactManager::getInstance().findContact(entry))
        return contact;
    return TBCContactManager::isValidNumber(entry) ? makeRef<TBCContact>(entry, entry) : Ref<TBCContact>();
}

} // namespace

TRecipients buildRecipientSet(const QStringList& lines, const QString& copyNumber)
{
    TRecipients recipients;
    bool needsCopy = !copyNumber.isEmpty();
    const auto add = [&](const Ref<IContact>& contact) {
        if (!recipients.contacts.contains(contact))
            recipients.contacts.append(contact);
    };
    for (const QString& line : lines) {
        const Ref<IContact> contact = recipientFor(line);
        if (!contact) {
            recipients.unknown.append(line);
            continue;
        }
        needsCopy = needsCopy && contact->getNumber() != copyNumber;
        add(contact);
    }
    if (needsCopy) {
        const Ref<IContact> known = recipientFor(copyNumber);
        add(known ? known : Ref<IContact>(makeRef<TBCContact>(copyNumber, copyNumber)));
    }
    return recipients;
}

Ref<IContact> offerNewContact(const QString& number)
{
    const QString caption = "New number";
    if (!confirm("Do you want to add this number to your address book?", caption))
        return {};
    TBCContactManager& book = TBCContactManager::getInstance();
    for (;;) {
        const QString answer = InputBox(caption, "Name for the new number", "");
        const QString name = TIniFile::storableSectionName(answer);
        if (answer.trimmed().isEmpty())
            return {};
        if (!book.isValidName(answer) || name.isEmpty()) {
            showWarning("The name contains invalid chars (\"]\").", caption);
        } else if (book.findContactByName(name)) {
            showWarning("This name is already in use", caption);
        } else {
            book.addContact(makeRef<TBCContact>(name, number));
            return book.findContactByName(name);
        }
    }
}
