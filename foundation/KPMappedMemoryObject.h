#pragma once

#include "foundation/Object.h"
#include "platform/system/NamedMemory.h"

#include <map>
#include <mutex>

/// A pointer kept under a name, where every module of the process finds it.
class TKPMappedMemoryObject {
public:
    TKPMappedMemoryObject(const QString& name, bool ownsInstance);

    TObject* getPointer() const { return static_cast<TObject*>(m_mapping->load()); }
    bool isStored() const { return getPointer() != nullptr; }
    /// Raises if the name holds a pointer already.
    void store(TObject* instance);
    bool ownsInstance() const { return m_ownsInstance; }

private:
    TNamedMemory m_mapping;
    bool m_ownsInstance;
};

/// Keeps instances registered under names.
class TKPMMOFactory {
public:
    static TKPMMOFactory& getFactory();

    /// Raises if the name is taken; the instance then stays the caller's.
    void registerInstance(const QString& name, TObject* instance, bool owns);
    /// Frees the instance if it is owned. An absent name does nothing.
    void unregisterInstance(const QString& name);
    /// Null if nothing is stored under the name.
    TObject* lookup(const QString& name) const;

private:
    std::mutex m_mutex;
    std::map<QString, TKPMappedMemoryObject> m_objects;
};
