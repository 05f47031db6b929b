#include "windows/editors/UVCEditAccount.h"

#include "controls/buttons/UiButton.h"
#include "core/accounts/BCAccountManager.h"
#include "platform/widgets/controls/TabOrder.h"
#include "windows/common/Messages.h"

TVCEditAccount::TVCEditAccount(Ref<IAccount> account)
    : TLayoutForm("editors/EditAccount.xml")
    , m_account(std::move(account))
    , m_page(m_account->getGateway()->createSettingsFrame(this))
{
    if (!m_page)
        throw Exception("The gateway has no settings page.");
    connect(this, &TForm::OnShow, this, &TVCEditAccount::FormShow);
    connect(&FindComponent<TUiButton>(*this, "btn_ok"), &TUiButton::OnClick, this, &TVCEditAccount::btn_okClick);
}

void TVCEditAccount::FormShow()
{
    edt_account_name.SetText(m_account->getName());
    try {
        if (QWidget* page = m_page->getControl())
            placePage(*page);
        m_page->loadFromAccount(m_account);
    } catch (...) {
        // Ok would store the blanks of a page that never showed the account's settings.
        Close();
        throw;
    }
}

void TVCEditAccount::placePage(QWidget& page)
{
    const TRect bounds = TRect::fromSize(8, grp_general.BoundsRect().Bottom + 4,
                                         std::max(page.width(), grp_general.Width()), page.height());
    page.setParent(ClientWidget());
    page.setGeometry(bounds.toQRect());
    page.show();
    placeInTabOrder(page, 1);
    SetSize(std::max(Width(), bounds.width() + 16),
            std::max(Height(), bounds.Bottom + pnl_navi.Height() + 28 - titleBarHeight));
}

void TVCEditAccount::btn_okClick()
{
    // Until all is done, so that the window also stays open when the gateway raises.
    SetModalResult(mrNone);
    if (!validate())
        return;
    m_account->setName(edt_account_name.Text());
    m_page->saveToAccount(m_account);
    m_account->settingsChanged();
    SetModalResult(mrOk);
}

bool TVCEditAccount::validate()
{
    const QString name = TBCAccountManager::getInstance().makeUniqueName(m_account, edt_account_name.Text());
    if (name == edt_account_name.Text())
        return m_page->validate();
    edt_account_name.SetText(name);
    showWarning("Your account name either contained invalid characters or is already in use.\r\n"
                "Please use an other one. (The modified one would be valid)");
    return false;
}
