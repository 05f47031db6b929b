#pragma once

#include "core/contract/Interfaces.h"

/// Whom a message goes to.
struct TRecipients {
    TContactSet contacts;
    /// The lines that are neither a contact nor a valid number, in their order.
    QStringList unknown;
};

/// The contacts that the lines stand for, and the copy number unless one of them has it.
TRecipients buildRecipientSet(const QStringList& lines, const QString& copyNumber);

/// Offers to add the number to the address book, and asks for a name until one will do. Null if the user declines.
Ref<IContact> offerNewContact(const QString& number);
