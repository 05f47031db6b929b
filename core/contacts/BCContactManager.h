#pragma once

#include "core/contacts/BCContact.h"
#include "foundation/KPSingleton.h"

#include <map>

/// The address book in contacts.ini. Names are unique ignoring case. Main thread only.
class TBCContactManager : public TKPSingleton {
public:
    static TBCContactManager& getInstance() { return TKPSingleton::getInstance<TBCContactManager>(); }

    /// Raises if the file cannot be read, so that there is no manager that could write over it.
    TBCContactManager() { loadContacts(); }

    /// By name in lower case.
    const std::map<QString, Ref<IContact>>& getContacts() const { return m_contacts; }
    void addContact(const Ref<IContact>& contact);
    void removeContact(const QString& name) { m_contacts.erase(name.toLower()); }
    void saveContacts() const;

    /// By name, else by number. All three give null if there is no such contact.
    Ref<IContact> findContact(const QString& text) const;
    Ref<IContact> findContactByName(const QString& name) const;
    Ref<IContact> findContactByNumber(const QString& number) const;

    /// The name nearest to the wish that the file can hold and that no other contact bears.
    QString makeUniqueName(const Ref<IContact>& contact, const QString& wish) const;
    static bool isValidName(const QString& name) { return !name.isEmpty() && !name.contains(u']'); }
    static bool isValidNumber(const QString& number);

private:
    /// A name and a number as the file holds them.
    using StoredContact = std::pair<QString, QString>;

    void loadContacts();
    static QList<StoredContact> readListLayout(const TIniFile& file);
    void addStored(const QList<StoredContact>& stored);
    /// The name itself, or with "{1}", "{2}" and so on: the first that no contact bears.
    QString freeName(const QString& storableName) const;

    std::map<QString, Ref<IContact>> m_contacts;
};
