#include "platform/widgets/components/Timer.h"
#include "platform/widgets/forms/Form.h"
#include "platform/widgets/graphics/ImageList.h"
#include "platform/widgets/layouts/ClassRegistry.h"

void RegisterStandardClasses()
{
    RegisterClasses<TForm, TCustomControl, TTimer, TImageList>();
}
