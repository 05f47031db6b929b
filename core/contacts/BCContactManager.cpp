#include "core/contacts/BCContactManager.h"

#include "core/Digits.h"
#include "core/settings/BCConstants.h"
#include "core/settings/BackedUpFile.h"
#include "core/settings/UniqueName.h"

#include <algorithm>

namespace {

QString contactsFile()
{
    return settingsDir() + "contacts.ini";
}

} // namespace

void TBCContactManager::loadContacts()
{
    const TIniFile file = readRecovered(contactsFile());
    // With a number of its own, that section is a contact who happens to be called so.
    if (file.sectionExists("contacts") && !file.valueExists("contacts", "number"))
        return addStored(readListLayout(file));
    // Every section, also one whose name an earlier one bears: its number is the user's all the same.
    addStored(file.readEachSection("number"));
}

QList<TBCContactManager::StoredContact> TBCContactManager::readListLayout(const TIniFile& file)
{
    QList<StoredContact> stored;
    for (int i = 0;; ++i) {
        const QString prefix = "contact_" + QString::number(i);
        if (!file.valueExists("contacts", prefix + "_name"))
            return stored;
        stored.append({file.readString("contacts", prefix + "_name"), file.readString("contacts", prefix + "_nr")});
    }
}

// The list, or a damaged or hand-made file, may hold names that the lines of the next save cannot, or one name twice;
// that save must neither fail for it nor drop a number. Such a name is made storable and free once all intact ones are
// in, so that it takes none of theirs.
void TBCContactManager::addStored(const QList<StoredContact>& stored)
{
    QList<Ref<TBCContact>> renamed;
    for (auto [name, number] : stored) {
        number.removeIf([](QChar c) { return c == u'\r' || c.isNull(); });
        const auto contact = makeRef<TBCContact>(name, number);
        if (name.isEmpty() || TIniFile::storableSectionName(name) != name || findContactByName(name))
            renamed.append(contact);
        else
            addContact(contact);
    }
    for (const auto& contact : renamed) {
        const QString storable = TIniFile::storableSectionName(contact->getName());
        contact->setName(freeName(storable.isEmpty() ? TIniFile::storableSectionName(contact->getNumber()) : storable));
        if (!contact->getName().isEmpty())
            addContact(contact);
    }
}

void TBCContactManager::saveContacts() const
{
    TIniFile file(contactsFile(), "");
    for (const auto& [key, contact] : m_contacts)
        file.writeString(contact->getName(), "number", contact->getNumber());
    saveThroughBackup(file);
}

void TBCContactManager::addContact(const Ref<IContact>& contact)
{
    // The hint is right for every contact of a file that this class has saved.
    m_contacts.insert_or_assign(m_contacts.end(), contact->getName().toLower(), contact);
}

Ref<IContact> TBCContactManager::findContact(const QString& text) const
{
    const Ref<IContact> named = findContactByName(text);
    return named ? named : findContactByNumber(text);
}

Ref<IContact> TBCContactManager::findContactByName(const QString& name) const
{
    const auto entry = m_contacts.find(name.toLower());
    return entry == m_contacts.end() ? Ref<IContact>() : entry->second;
}

Ref<IContact> TBCContactManager::findContactByNumber(const QString& number) const
{
    const auto entry = std::ranges::find(m_contacts, number, [](const auto& each) { return each.second->getNumber(); });
    return entry == m_contacts.end() ? Ref<IContact>() : entry->second;
}

QString TBCContactManager::makeUniqueName(const Ref<IContact>& contact, const QString& wish) const
{
    const QString name = TIniFile::storableSectionName(wish);
    return name == contact->getName() ? name : freeName(name);
}

QString TBCContactManager::freeName(const QString& storableName) const
{
    return firstFreeName(storableName, [this](const QString& candidate) { return bool(findContactByName(candidate)); });
}

bool TBCContactManager::isValidNumber(const QString& number)
{
    return number.size() == 10 && hasOnlyDigits(number);
}
