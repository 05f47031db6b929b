#pragma once

#include "core/contract/Interfaces.h"
#include "core/settings/BCConstants.h"
#include "foundation/KPSingleton.h"
#include "platform/system/IniFile.h"

#include <memory>

/// The options in settings.ini. A getter reads the file and a setter writes it, from any thread, so that each sees
/// every change at once, also one made by another program. Both raise if the file cannot be read or written.
class TBCSettings : public TKPSingleton {
public:
    static TBCSettings& getInstance() { return TKPSingleton::getInstance<TBCSettings>(); }

    QString getCopySms() const;
    void setCopySms(const QString& number);
    bool getUpdateCheck() const;
    void setUpdateCheck(bool on);
    QString getSmsSuffix() const;
    void setSmsSuffix(const QString& suffix);
    /// The suffix that is really appended, which may be the downloaded one.
    QString getSuffix() const;
    /// Null unless an account bears exactly the stored name.
    Ref<IAccount> getLastActiveAccount() const;
    void setLastActiveAccount(const Ref<IAccount>& account);
    bool getSentConfirmation() const;
    void setSentConfirmation(bool on);

    bool getProxyEnabled() const;
    void setProxyEnabled(bool on);
    QString getProxyHost() const;
    void setProxyHost(const QString& host);
    int getProxyPort() const;
    void setProxyPort(int port);
    QString getProxyUsername() const;
    void setProxyUsername(const QString& name);
    QString getProxyPassword() const;
    void setProxyPassword(const QString& password);

    TBCShortcut getNewMessageShortcut() const { return getShortcut("newMessage", {TBCShortcutModifier::Ctrl, 'N'}); }
    void setNewMessageShortcut(TBCShortcut shortcut) { setShortcut("newMessage", shortcut); }
    TBCShortcut getClearRecipientsShortcut() const
    {
        return getShortcut("clearRecipients", {TBCShortcutModifier::CtrlAlt, 'N'});
    }
    void setClearRecipientsShortcut(TBCShortcut shortcut) { setShortcut("clearRecipients", shortcut); }
    TBCShortcut getSendShortcut() const { return getShortcut("send", {TBCShortcutModifier::Ctrl, 'S'}); }
    void setSendShortcut(TBCShortcut shortcut) { setShortcut("send", shortcut); }

    /// Ends in "/".
    QString getUpdateUrl() const;

private:
    TBCShortcut getShortcut(const QString& key, TBCShortcut fallback) const;
    void setShortcut(const QString& key, TBCShortcut shortcut);

    std::shared_ptr<const TIniFile> file() const;
    void change(const std::function<void(TIniFile&)>& edit);

    const QString m_fileName = settingsDir() + "settings.ini";
    /// The file as last read, taken apart.
    mutable std::shared_ptr<const TIniFile> m_parsed;
    mutable QByteArray m_parsedContent;
};
