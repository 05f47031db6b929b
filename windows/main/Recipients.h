#pragma once

#include "core/contract/Interfaces.h"

/// The contacts that the lines stand for, and the copy number unless one of them has it. Nothing if a line is neither
/// a contact nor a number.
std::optional<TContactSet> buildRecipientSet(const QStringList& lines, const QString& copyNumber);

/// Offers to add the number to the address book, and asks for a name until one will do. Null if the user declines.
Ref<IContact> offerNewContact(const QString& number);
