#include "platform/widgets/components/Timer.h"
#include "platform/widgets/forms/Form.h"
#include "platform/widgets/graphics/ImageList.h"
#include "platform/widgets/layouts/ClassRegistry.h"
#include "platform/widgets/menus/Menu.h"
#include "platform/widgets/standard/Button.h"
#include "platform/widgets/standard/Image.h"
#include "platform/widgets/standard/LinkLabel.h"
#include "platform/widgets/standard/ScrollBox.h"

void RegisterStandardClasses()
{
    RegisterClasses<TForm, TCustomControl, TTimer, TImageList, TAction>();
    RegisterClasses<TMainMenu, TPopupMenu, TMenuItem>();
    RegisterClasses<TButton, TImage, TLabel, TLinkLabel, TScrollBox>();
}
