#include "controls/UiControls.h"

#include "controls/buttons/UiCheckBox.h"
#include "controls/buttons/UiMenuButton.h"
#include "controls/common/UiSchemes.h"
#include "controls/panels/UiGroupBox.h"
#include "controls/status/UiProgressBar.h"
#include "controls/status/UiProgressStatus.h"
#include "controls/status/UiStatusBar.h"
#include "controls/status/UiVersionInfo.h"
#include "platform/widgets/layouts/ClassRegistry.h"

void InitializeUiControls()
{
    ReadDisplayFacts();
    RegisterClasses<TUiFrameController, TUiRegIniFile, TUiCustomPanel, TUiGroupBox>();
    RegisterClasses<TUiButton, TUiBitBtn, TUiMenuButton, TUiCheckBox>();
    RegisterClasses<TUiStatusBar, TUiProgressBar, TUiProgressStatus, TUiVersionInfo, TUiVersionInfoStatus>();
}
