#include "windows/Program.h"

#include "Product.h"
#include "controls/UiControls.h"
#include "core/BCThreadManager.h"
#include "core/network/BCSuffixManager.h"
#include "core/settings/BCConstants.h"
#include "platform/widgets/forms/Application.h"
#include "windows/about/UVCAbout.h"
#include "windows/editors/UVCEditAccount.h"
#include "windows/editors/UVCEditContact.h"
#include "windows/main/UVCMain.h"
#include "windows/migration/UVCMergeManager.h"
#include "windows/update/UVCNewVersion.h"

void initializeProgram(TApplication& application)
{
    application.SetTitle(Product::name);
    createSettingsDir();
    TBCSuffixManager::getInstance();
    InitializeUiControls();
    QApplication::setWindowIcon(QIcon(":/windows/quillpost.png"));

    application.CreateForm<TVCMain>();
    application.CreateForm<TVCEditAccount>();
    application.CreateForm<TVCNewVersion>();
    application.CreateForm<TVCEditContact>();
    application.CreateForm<TVCMergeManager>();
    application.CreateForm<TVCAbout>();
}

void finalizeProgram(TApplication& application)
{
    application.DestroyForms();
    TBCThreadManager::getInstance().terminateAll();
}
