#include "foundation/KPMappedMemoryObject.h"

#include "platform/system/Exception.h"

#include <QCoreApplication>

TKPMappedMemoryObject::TKPMappedMemoryObject(const QString& name, bool ownsInstance)
    : m_mapping(openNamedMemory(name + QString::asprintf("%08llX", QCoreApplication::applicationPid())))
    , m_ownsInstance(ownsInstance)
{
}

void TKPMappedMemoryObject::store(TObject* instance)
{
    if (void* none = nullptr; !m_mapping->compare_exchange_strong(none, instance))
        throw Exception("This instance is already stored in the memory");
}

TKPMMOFactory& TKPMMOFactory::getFactory()
{
    // Never destroyed: the instances live until the process ends.
    static auto* factory = new TKPMMOFactory;
    return *factory;
}

void TKPMMOFactory::registerInstance(const QString& name, TObject* instance, bool owns)
{
    TKPMappedMemoryObject object(name, owns);
    object.store(instance);
    const std::lock_guard lock(m_mutex);
    m_objects.insert_or_assign(name, std::move(object));
}

void TKPMMOFactory::unregisterInstance(const QString& name)
{
    std::unique_lock lock(m_mutex);
    auto entry = m_objects.extract(name);
    lock.unlock();
    const std::unique_ptr<TObject> owned(entry && entry.mapped().ownsInstance() ? entry.mapped().getPointer()
                                                                                : nullptr);
    entry = {};
}

TObject* TKPMMOFactory::lookup(const QString& name) const
{
    return TKPMappedMemoryObject(name, false).getPointer();
}
