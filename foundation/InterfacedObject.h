#pragma once

#include "foundation/Ref.h"

#include <atomic>

/// Implements `IInterface` for an object that frees itself with its last reference. It answers for `Interface` and
/// for the interfaces that this descends from, each of which names its own as `Parent`.
template <typename Interface = IInterface>
class TInterfacedObject : public Interface {
public:
    TInterfacedObject() = default;
    virtual ~TInterfacedObject() = default;

    void* QueryInterface(TGUID id) override
    {
        void* found = find<Interface>(id);
        if (found)
            _AddRef();
        return found;
    }

    int _AddRef() override { return ++m_references; }

    int _Release() override
    {
        const int left = --m_references;
        if (left == 0)
            delete this;
        return left;
    }

private:
    template <typename Candidate>
    void* find(TGUID id)
    {
        if (id == Candidate::iid)
            return static_cast<Candidate*>(this);
        if constexpr (std::same_as<Candidate, IInterface>)
            return nullptr;
        else
            return find<typename Candidate::Parent>(id);
    }

    std::atomic<int> m_references = 0;
};
