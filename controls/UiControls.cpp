#include "controls/UiControls.h"

#include "controls/buttons/UiCheckBox.h"
#include "controls/buttons/UiMenuButton.h"
#include "controls/common/UiSchemes.h"
#include "controls/edits/UiEdit.h"
#include "controls/edits/UiMemo.h"
#include "controls/edits/UiNumericEdit.h"
#include "controls/edits/UiRichEdit.h"
#include "controls/hints/UiBalloonHints.h"
#include "controls/lists/UiComboBox.h"
#include "controls/lists/UiListBox.h"
#include "controls/lists/UiStringGrid.h"
#include "controls/menus/UiMenuController.h"
#include "controls/panels/UiGroupBox.h"
#include "controls/popups/UiCalculator.h"
#include "controls/popups/UiPopups.h"
#include "controls/status/UiProgressBar.h"
#include "controls/status/UiProgressStatus.h"
#include "controls/status/UiStatusBar.h"
#include "controls/status/UiVersionInfo.h"
#include "controls/tabs/UiPageControl.h"
#include "platform/widgets/layouts/ClassRegistry.h"

void InitializeUiControls()
{
    ReadDisplayFacts();
    RegisterClasses<TUiFrameController, TUiRegIniFile, TUiCustomPanel, TUiGroupBox>();
    RegisterClasses<TUiButton, TUiBitBtn, TUiMenuButton, TUiCheckBox>();
    RegisterClasses<TUiEdit, TUiMemo, TUiRichEdit, TUiComboBox, TUiListBox, TUiStringGrid>();
    RegisterClasses<TUiPageControl, TUiTabSheet>();
    RegisterClasses<TUiNumericEdit, TUiCalculator, TUiPopupPanel, TUiBalloonHints, TUiMenuController>();
    RegisterClasses<TUiStatusBar, TUiProgressBar, TUiProgressStatus, TUiVersionInfo, TUiVersionInfoStatus>();
}
