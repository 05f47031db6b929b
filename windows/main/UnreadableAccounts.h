#pragma once

#include "core/accounts/BCAccountManager.h"

/// The report of the accounts that could not be read from accounts.ini; empty if there are none. However many there
/// are and however long their names, it fits on a screen: it lists the first few and says how many more there are.
QString unreadableAccountsReport(const TBCErroneousAccounts& accounts);
