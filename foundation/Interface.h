#pragma once

#include <string_view>

/// An interface's identifier, in its usual spelling with braces.
using TGUID = std::string_view;

/// The root of all interfaces between modules. Hold them through `Ref`.
class IInterface {
public:
    static constexpr TGUID iid = "{00000000-0000-0000-C000-000000000046}";

    /// The interface with that identifier, with a reference added; null if the object does not implement it.
    virtual void* QueryInterface(TGUID id) = 0;
    /// Both return the number of references afterwards.
    virtual int _AddRef() = 0;
    virtual int _Release() = 0;

protected:
    ~IInterface() = default;
};
