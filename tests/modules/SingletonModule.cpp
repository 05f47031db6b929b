#include "tests/modules/SharedCounter.h"

extern "C" Q_DECL_EXPORT int countInModule()
{
    return ++SharedCounter::getInstance().value;
}
