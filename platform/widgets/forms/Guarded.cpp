#include "platform/widgets/forms/Guarded.h"

#include "platform/system/Exception.h"
#include "platform/widgets/forms/Application.h"

void reportCurrentException() noexcept
{
    Application().HandleException(currentExceptionMessage());
}
