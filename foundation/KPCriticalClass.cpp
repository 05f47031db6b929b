#include "foundation/KPCriticalClass.h"

#include <map>

void* TKPCriticalSection::QueryInterface(TGUID id)
{
    if (id != IInterface::iid)
        return nullptr;
    _AddRef();
    return static_cast<IInterface*>(this);
}

int TKPCriticalSection::_AddRef()
{
    m_mutex.lock();
    return 0;
}

int TKPCriticalSection::_Release()
{
    m_mutex.unlock();
    return 0;
}

Ref<IInterface> TKPCriticalClass::getLock(const QString& name)
{
    static std::mutex mutex;
    static auto* registry = new std::map<QString, TKPCriticalSection>;

    std::unique_lock guard(mutex);
    TKPCriticalSection& section = (*registry)[name];
    guard.unlock();
    return Ref<IInterface>::query(&section);
}
