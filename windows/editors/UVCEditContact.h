#pragma once

#include "controls/edits/UiEdit.h"
#include "core/contract/Interfaces.h"
#include "windows/common/LayoutForm.h"

/// Edits a contact's name and number. Storing the contact is the caller's job.
class TVCEditContact : public TLayoutForm {
    Q_OBJECT

public:
    /// `mrOk` if the contact has been given what the user entered.
    static TModalResult editContact(const Ref<IContact>& contact) { return TVCEditContact(contact).ShowModal(); }

    explicit TVCEditContact(Ref<IContact> contact);

private:
    void FormShow();
    void btn_okClick();
    bool validate();

    TUiEdit& edt_contact_name = component("edt_contact_name");
    TUiEdit& edt_contact_number = component("edt_contact_number");

    const Ref<IContact> m_contact;
};
