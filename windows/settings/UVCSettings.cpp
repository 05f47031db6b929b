#include "windows/settings/UVCSettings.h"

#include "core/network/BCSuffixManager.h"
#include "core/settings/BCSettings.h"
#include "core/settings/SuffixText.h"
#include "platform/widgets/forms/Application.h"
#include "windows/common/Messages.h"
#include "windows/update/UVCNewVersion.h"

namespace {

QString offeredSuffix()
{
    return TBCSuffixManager::getInstance().getDefaultSuffix();
}

/// As it comes back from the edit, which cannot hold a line feed.
bool isDefaultSuffix(const QString& suffix)
{
    return suffix == decodeSuffix(encodeSuffix(offeredSuffix())) || suffix == defaultSuffix();
}

bool isShortcutKey(char32_t character)
{
    return character < 0x80 && QChar::isLetterOrNumber(character);
}

void edt_sct_keyKeyPress(TUiEdit& edit, char32_t& character)
{
    if (const char32_t typed = std::exchange(character, 0); isShortcutKey(typed))
        edit.SetText(QChar(typed).toUpper());
}

} // namespace

TVCSettings::TVCSettings()
    : TLayoutForm("settings/Settings.xml")
{
    const auto button = [this](const char* name) { return &FindComponent<TUiButton>(*this, name); };
    connect(this, &TForm::OnShow, this, &TVCSettings::FormShow);
    connect(&pagecontrol, &TUiPageControl::OnChange, this, &TVCSettings::pagecontrolChange);
    connect(&ckb_suffix, &TUiCheckBox::OnClick, this, &TVCSettings::ckb_suffixClick);
    connect(&ckb_proxy, &TUiCheckBox::OnClick, this, &TVCSettings::ckb_proxyClick);
    connect(button("btn_donate_me"), &TUiButton::OnClick, this, &TVCSettings::btn_donate_meClick);
    connect(button("btn_update_now"), &TUiButton::OnClick, this, &TVCSettings::btn_update_nowClick);
    connect(button("btn_close"), &TUiButton::OnClick, this, &TVCSettings::btn_closeClick);
    connect(&btn_contacts_add, &TUiButton::OnClick, this, &TVCSettings::btn_contacts_addClick);
    connect(&btn_modify, &TUiButton::OnClick, this, &TVCSettings::btn_modifyClick);
    connect(&btn_delete, &TUiButton::OnClick, this, &TVCSettings::btn_deleteClick);
    for (TUiEdit* edit : {&m_newMessage.key, &m_clearRecipients.key, &m_send.key})
        connect(edit, &TUiEdit::OnKeyPress, this,
                [edit](char32_t& character) { edt_sct_keyKeyPress(*edit, character); });
}

void TVCSettings::FormShow()
{
    Application().Hints().HintHidePause = 10000;
    try {
        loadGeneralPage();
        loadNetworkPage();
        loadShortcutsPage();
    } catch (...) {
        // Half filled, the pages would save their blanks over the user's options.
        Close();
        throw;
    }
    guarded([this] { loadAccountsPage(); });
    guarded([this] { loadContactsPage(); });
}

void TVCSettings::loadGeneralPage()
{
    const TBCSettings& settings = TBCSettings::getInstance();
    edt_copy_address.SetText(settings.getCopySms());
    ckb_update.SetChecked(settings.getUpdateCheck());
    edt_suffix.SetText(encodeSuffix(settings.getSuffix()));
    ckb_suffix.SetChecked(!edt_suffix.Text().isEmpty());
    ckb_suffixClick();
    ckb_sent_confirmation.SetChecked(settings.getSentConfirmation());
}

void TVCSettings::loadNetworkPage()
{
    const TBCSettings& settings = TBCSettings::getInstance();
    ckb_proxy.SetChecked(settings.getProxyEnabled());
    edt_proxy_host.SetText(settings.getProxyHost());
    edt_proxy_port.SetIntegerValue(settings.getProxyPort());
    edt_proxy_username.SetText(settings.getProxyUsername());
    edt_proxy_password.SetText(settings.getProxyPassword());
    ckb_proxyClick();
}

void TVCSettings::loadShortcutsPage()
{
    const TBCSettings& settings = TBCSettings::getInstance();
    m_newMessage.show(settings.getNewMessageShortcut());
    m_clearRecipients.show(settings.getClearRecipientsShortcut());
    m_send.show(settings.getSendShortcut());
}

void TVCSettings::ShortcutEditor::show(TBCShortcut shortcut) const
{
    modifier.SetItems({});
    for (const char* name : shortcutModifierNames)
        modifier.AppendItem(name);
    modifier.SetItemIndex(int(shortcut.modifier));
    key.SetText(QChar(shortcut.key));
}

TBCShortcut TVCSettings::encodeShortcut(const QString& modifierName, QChar key)
{
    for (size_t modifier = 0; modifier < shortcutModifierNames.size(); ++modifier) {
        if (modifierName.compare(shortcutModifierNames[modifier], Qt::CaseInsensitive) == 0)
            return {TBCShortcutModifier(modifier), key.toUpper().cell()};
    }
    throw Exception("No such initKey found! [\"" + modifierName + "\"]");
}

void TVCSettings::pagecontrolChange()
{
    btn_accounts_add.SetVisible(onAccountsPage());
    btn_contacts_add.SetVisible(onContactsPage());
    btn_modify.SetVisible(onAccountsPage() || onContactsPage());
    btn_delete.SetVisible(btn_modify.Visible());
    updateEditButtons();
}

void TVCSettings::ckb_suffixClick()
{
    edt_suffix.SetEnabled(ckb_suffix.GetChecked());
    if (edt_suffix.Text().isEmpty())
        edt_suffix.SetText(encodeSuffix(offeredSuffix()));
}

void TVCSettings::btn_donate_meClick()
{
    if (ckb_suffix.GetChecked() && isDefaultSuffix(decodeSuffix(edt_suffix.Text())))
        return showInformation("I see, you are supporting me already. Thank you!");
    edt_suffix.SetText((ckb_suffix.GetChecked() ? edt_suffix.Text() : QString()) + encodeSuffix(offeredSuffix()));
    ckb_suffix.SetChecked(true);
    showInformation("Thank you for supporting me! \r\nFrom now on some advertisement will be appended to your sms.");
}

void TVCSettings::btn_update_nowClick()
{
    Application().TheForm<TVCNewVersion>().checkForUpdates();
}

void TVCSettings::btn_closeClick()
{
    if (!saveSettings())
        SetModalResult(mrNone);
}

void TVCSettings::validateSettings() const
{
    QString complaints;
    const QString copy = edt_copy_address.Text();
    if (!copy.isEmpty() && (!isNumeric(copy) || copy.size() != 10))
        complaints += "The copy address has an invalid format!\r\n";
    const int port = edt_proxy_port.IntegerValue();
    if (ckb_proxy.GetChecked() && (edt_proxy_host.Text().trimmed().isEmpty() || port < 1 || port > 65535))
        complaints += "The proxy configuration must contain at least the host and port settings.\r\n";
    if (!complaints.isEmpty())
        throw Exception(complaints);

    QList<TBCShortcut> taken;
    for (const ShortcutEditor* editor : {&m_newMessage, &m_clearRecipients, &m_send}) {
        if (editor->key.Text().isEmpty() || !isShortcutKey(editor->key.Text().at(0).unicode()))
            throw Exception("Every shortcut needs a key.");
        if (taken.contains(editor->value()))
            throw Exception("You are using a shortcut twice! [\"" + editor->modifier.Text() + " + "
                            + editor->key.Text().at(0) + "\"]");
        taken.append(editor->value());
    }
}

// Either default is stored as the built-in one, so that a suffix downloaded later takes its place.
QString TVCSettings::suffixToStore() const
{
    if (!ckb_suffix.GetChecked())
        return {};
    const QString suffix = decodeSuffix(edt_suffix.Text());
    return isDefaultSuffix(suffix) ? defaultSuffix() : suffix;
}

bool TVCSettings::saveSettings()
{
    try {
        validateSettings();
        TBCSettings& settings = TBCSettings::getInstance();
        settings.setCopySms(edt_copy_address.Text());
        settings.setUpdateCheck(ckb_update.GetChecked());
        settings.setSmsSuffix(suffixToStore());
        settings.setSentConfirmation(ckb_sent_confirmation.GetChecked());
        settings.setProxyEnabled(ckb_proxy.GetChecked());
        settings.setProxyHost(edt_proxy_host.Text());
        settings.setProxyPort(edt_proxy_port.IntegerValue());
        settings.setProxyUsername(edt_proxy_username.Text());
        settings.setProxyPassword(edt_proxy_password.Text());
        settings.setNewMessageShortcut(m_newMessage.value());
        settings.setClearRecipientsShortcut(m_clearRecipients.value());
        settings.setSendShortcut(m_send.value());
        return true;
    } catch (const Exception& error) {
        showError(error.message());
        return false;
    }
}
