#include "platform/system/SystemFacts.h"

TSystemFacts& systemFacts()
{
    static TSystemFacts facts;
    return facts;
}
