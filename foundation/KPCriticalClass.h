#pragma once

#include "foundation/InterfacedObject.h"
#include "foundation/Object.h"

#include <mutex>

/// A lock whose reference is the lock: taking one enters it, dropping it leaves. A thread may enter again.
class TKPCriticalSection final : public IInterface {
public:
    void* QueryInterface(TGUID id) override;
    int _AddRef() override;
    int _Release() override;

private:
    std::recursive_mutex m_mutex;
};

/// An object with a lock of its own, and the way to the process's named locks.
class TKPCriticalClass : public TObject, public TInterfacedObject<> {
public:
    /// Enters the lock of that name, which is case-sensitive; it is left when the reference goes.
    [[nodiscard]] static Ref<IInterface> getLock(const QString& name);

protected:
    /// Enters the object's own lock.
    [[nodiscard]] Ref<IInterface> lock() const { return &m_lock; }

private:
    mutable TKPCriticalSection m_lock;
};
