#include "windows/editors/UVCEditContact.h"

#include "controls/buttons/UiButton.h"
#include "core/contacts/BCContactManager.h"
#include "windows/common/Messages.h"

TVCEditContact::TVCEditContact(Ref<IContact> contact)
    : TLayoutForm("editors/EditContact.xml")
    , m_contact(std::move(contact))
{
    connect(this, &TForm::OnShow, this, &TVCEditContact::FormShow);
    connect(&FindComponent<TUiButton>(*this, "btn_ok"), &TUiButton::OnClick, this, &TVCEditContact::btn_okClick);
}

void TVCEditContact::FormShow()
{
    edt_contact_name.SetText(m_contact->getName());
    edt_contact_number.SetText(m_contact->getNumber());
}

void TVCEditContact::btn_okClick()
{
    SetModalResult(mrNone);
    if (!validate())
        return;
    m_contact->setName(edt_contact_name.Text());
    m_contact->setNumber(edt_contact_number.Text());
    SetModalResult(mrOk);
}

bool TVCEditContact::validate()
{
    const TBCContactManager& book = TBCContactManager::getInstance();
    const Ref<IContact> owner = book.findContactByNumber(edt_contact_number.Text());
    const QString name = book.makeUniqueName(m_contact, edt_contact_name.Text());
    if (owner && owner != m_contact) {
        showWarning("There is already a contact with this number in your address book (\"" + owner->getName() + "\").");
    } else if (name != edt_contact_name.Text() || !book.isValidName(name)) {
        edt_contact_name.SetText(name);
        showWarning("The name either contained invalid characters or is already in use.\r\n"
                    "Please use an other one. (The modified one would be valid)");
    } else if (!book.isValidNumber(edt_contact_number.Text())) {
        showWarning("The number is invalid. (Has to be numeric and 10 digits long)");
    } else {
        return true;
    }
    return false;
}
