#include "core/settings/BCSettings.h"

#include "Product.h"
#include "core/accounts/BCAccountManager.h"
#include "core/network/BCSuffixManager.h"
#include "core/settings/SuffixText.h"
#include "foundation/KPPwd.h"
#include "platform/system/Files.h"
#include "platform/system/IniFile.h"
#include "platform/system/StoredText.h"

namespace {

QByteArray passwordKey(const TIniFile& ini)
{
    return ini.readBytes("development", "passwordKey").value_or("ruxa72#p_kemilbtz;wq^LNTo");
}

} // namespace

// Reading the file is cheap even when it is large, but taking it apart is not, and the counter asks at every key.
std::shared_ptr<const TIniFile> TBCSettings::file() const
{
    QByteArray content = readFile(m_fileName).value_or(QByteArray());
    const auto guard = lock();
    if (!m_parsed || content != m_parsedContent) {
        m_parsed = std::make_shared<const TIniFile>(m_fileName, content);
        m_parsedContent = std::move(content);
    }
    return m_parsed;
}

void TBCSettings::change(const std::function<void(TIniFile&)>& edit)
{
    const auto guard = lock();
    TIniFile ini = *file();
    const QByteArray before = ini.content();
    edit(ini);
    if (ini.content() != before)
        ini.updateFile();
}

QString TBCSettings::getCopySms() const
{
    return file()->readString("general", "copysms");
}

void TBCSettings::setCopySms(const QString& number)
{
    change([&](TIniFile& ini) { ini.writeString("general", "copysms", number); });
}

bool TBCSettings::getUpdateCheck() const
{
    return file()->readBool("general", "update", true);
}

void TBCSettings::setUpdateCheck(bool on)
{
    change([&](TIniFile& ini) { ini.writeBool("general", "update", on); });
}

bool TBCSettings::getSentConfirmation() const
{
    return file()->readBool("general", "sentConfirmation", true);
}

void TBCSettings::setSentConfirmation(bool on)
{
    change([&](TIniFile& ini) { ini.writeBool("general", "sentConfirmation", on); });
}

bool TBCSettings::getProxyEnabled() const
{
    return file()->readBool("proxy", "enabled", false);
}

void TBCSettings::setProxyEnabled(bool on)
{
    change([&](TIniFile& ini) { ini.writeBool("proxy", "enabled", on); });
}

QString TBCSettings::getProxyHost() const
{
    return file()->readString("proxy", "host");
}

void TBCSettings::setProxyHost(const QString& host)
{
    change([&](TIniFile& ini) { ini.writeString("proxy", "host", host); });
}

int TBCSettings::getProxyPort() const
{
    return file()->readInteger("proxy", "port", 0);
}

void TBCSettings::setProxyPort(int port)
{
    change([&](TIniFile& ini) { ini.writeInteger("proxy", "port", port); });
}

QString TBCSettings::getProxyUsername() const
{
    return file()->readString("proxy", "username");
}

void TBCSettings::setProxyUsername(const QString& name)
{
    change([&](TIniFile& ini) { ini.writeString("proxy", "username", name); });
}

QString TBCSettings::getSmsSuffix() const
{
    return decodeSuffix(file()->readString("general", "smsSuffix", defaultSuffix()));
}

void TBCSettings::setSmsSuffix(const QString& suffix)
{
    change([&](TIniFile& ini) { ini.writeQuoted("general", "smsSuffix", encodeSuffix(suffix)); });
}

QString TBCSettings::getSuffix() const
{
    return TBCSuffixManager::getInstance().getSuffix();
}

Ref<IAccount> TBCSettings::getLastActiveAccount() const
{
    return TBCAccountManager::getInstance().getAccount(file()->readString("general", "lastActiveAccount"));
}

void TBCSettings::setLastActiveAccount(const Ref<IAccount>& account)
{
    change([&](TIniFile& ini) { ini.writeQuoted("general", "lastActiveAccount", account->getName()); });
}

QString TBCSettings::getProxyPassword() const
{
    const auto ini = file();
    QByteArray stored = ini->readBytes("proxy", "password").value_or("");
    if (stored.isEmpty())
        stored = QByteArray::fromHex(ini->readBytes("proxy", "passwordHex").value_or(""));
    return decodeStoredText(unscramblePassword(stored, passwordKey(*ini)));
}

// The scrambled bytes are stored as they are, unless a line cannot carry them.
void TBCSettings::setProxyPassword(const QString& password)
{
    change([&](TIniFile& ini) {
        const QByteArray scrambled = scramblePassword(password.toUtf8(), passwordKey(ini)).scrambled;
        if (TIniFile::canCarry(scrambled)) {
            ini.writeBytes("proxy", "password", scrambled);
            ini.deleteKey("proxy", "passwordHex");
        } else {
            ini.writeBytes("proxy", "password", "");
            ini.writeBytes("proxy", "passwordHex", scrambled.toHex());
        }
    });
}

TBCShortcut TBCSettings::getShortcut(const QString& key, TBCShortcut fallback) const
{
    const int value = file()->readInteger("shortcuts", key, -1);
    if (value < 0 || value / 256 >= std::ssize(shortcutModifierNames))
        return fallback;
    return {TBCShortcutModifier(value / 256), quint8(value % 256)};
}

void TBCSettings::setShortcut(const QString& key, TBCShortcut shortcut)
{
    change([&](TIniFile& ini) { ini.writeInteger("shortcuts", key, int(shortcut.modifier) * 256 + shortcut.key); });
}

QString TBCSettings::getUpdateUrl() const
{
    return file()->readString("development", "updateurl", Product::updateUrl);
}
