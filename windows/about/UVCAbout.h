#pragma once

#include "controls/edits/UiMemo.h"
#include "windows/common/LayoutForm.h"

/// Shows the program's version and the loaded gateways with theirs.
class TVCAbout : public TLayoutForm {
    Q_OBJECT

public:
    TVCAbout();

private:
    void FormShow();
    void lbl_linkLinkClick();

    TUiMemo& memo_product_info = component("memo_product_info");
    TUiMemo& memo_gateways = component("memo_gateways");
};
