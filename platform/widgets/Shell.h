#pragma once

#include <QDesktopServices>
#include <QUrl>

/// Shows the address in the user's browser.
inline void openAddress(const QString& address)
{
    QDesktopServices::openUrl(QUrl(address));
}
