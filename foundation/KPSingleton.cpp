#include "foundation/KPSingleton.h"

#include "foundation/KPMappedMemoryObject.h"

TKPSingleton& TKPSingleton::getInstance(const QString& className, TKPSingleton* (*create)())
{
    const auto lock = getLock(className);
    TKPMMOFactory& factory = TKPMMOFactory::getFactory();
    if (TObject* instance = factory.lookup(className))
        return static_cast<TKPSingleton&>(*instance);

    std::unique_ptr<TKPSingleton> instance(create());
    factory.registerInstance(className, instance.get(), true);
    // The factory's own, so that a passing reference to the instance cannot free it.
    instance->_AddRef();
    return *instance.release();
}
