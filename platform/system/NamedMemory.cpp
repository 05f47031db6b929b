#include "platform/system/NamedMemory.h"

#include <map>
#include <mutex>

TNamedMemory openNamedMemory(const QString& name)
{
    static std::mutex mutex;
    static auto* table = new std::map<QString, TNamedMemory::weak_type>;

    const std::lock_guard lock(mutex);
    std::erase_if(*table, [](const auto& entry) { return entry.second.expired(); });
    TNamedMemory memory = (*table)[name].lock();
    if (!memory)
        (*table)[name] = memory = std::make_shared<std::atomic<void*>>(nullptr);
    return memory;
}
