#pragma once

#include "foundation/Interface.h"

#include <concepts>
#include <utility>

/// Holds one reference to an interface.
template <typename Interface>
class Ref {
public:
    Ref() = default;
    Ref(Interface* object)
        : m_object(object)
    {
        if (m_object)
            m_object->_AddRef();
    }
    Ref(const Ref& other)
        : Ref(other.m_object)
    {
    }
    template <std::derived_from<Interface> Other>
    Ref(const Ref<Other>& other)
        : Ref(other.get())
    {
    }
    Ref(Ref&& other) noexcept
        : m_object(std::exchange(other.m_object, nullptr))
    {
    }
    ~Ref() { reset(); }

    Ref& operator=(Ref other) noexcept
    {
        std::swap(m_object, other.m_object);
        return *this;
    }

    /// The object's side of this interface; null if it has none.
    static Ref query(IInterface* object)
    {
        Ref found;
        found.m_object = object ? static_cast<Interface*>(object->QueryInterface(Interface::iid)) : nullptr;
        return found;
    }

    void reset()
    {
        if (Interface* object = std::exchange(m_object, nullptr))
            object->_Release();
    }

    /// Hands the reference over to the caller, who must release it.
    [[nodiscard]] Interface* detach() { return std::exchange(m_object, nullptr); }

    Interface* get() const { return m_object; }
    Interface* operator->() const { return m_object; }
    Interface& operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }
    bool operator==(const Ref&) const = default;

private:
    Interface* m_object = nullptr;
};

template <typename Object, typename... Arguments>
Ref<Object> makeRef(Arguments&&... arguments)
{
    return new Object(std::forward<Arguments>(arguments)...);
}
