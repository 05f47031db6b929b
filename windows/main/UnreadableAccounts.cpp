#include "windows/main/UnreadableAccounts.h"

namespace {

constexpr qsizetype listedAccounts = 20;
constexpr qsizetype lineLength = 160;

QString line(const TBCErroneousAccount& account)
{
    const QString text = QString("  - %1 [%2]").arg(account.name, account.error);
    return text.size() <= lineLength ? text : text.first(lineLength - 3) + "...";
}

} // namespace

QString unreadableAccountsReport(const TBCErroneousAccounts& accounts)
{
    if (accounts.isEmpty())
        return {};
    QStringList lines;
    for (const TBCErroneousAccount& account : accounts.first(std::min(accounts.size(), listedAccounts)))
        lines.append(line(account));
    if (accounts.size() > listedAccounts)
        lines.append(QString("  ... and %1 more").arg(accounts.size() - listedAccounts));
    return "The following accounts could not have been loaded due an error in the loading process:\r\n"
           + lines.join("\r\n") + "\r\n\r\nPlease fix these errors manually in the accounts.ini file.";
}
