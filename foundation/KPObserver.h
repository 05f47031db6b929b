#pragma once

#include "foundation/Object.h"
#include "foundation/Ref.h"

/// Is told of each change of an object that it observes.
class IKPObserver : public IInterface {
public:
    using Parent = IInterface;
    static constexpr TGUID iid = "{BACAD7AE-D32C-429E-A8D4-697B56388C0B}";

    virtual void update(const TObject& notification) = 0;
};

/// An object that tells its observers of its changes.
class IKPObservable : public IInterface {
public:
    using Parent = IInterface;
    static constexpr TGUID iid = "{302121C4-89CF-4F5E-A41C-3659E231B0C2}";

    virtual void addObserver(const Ref<IKPObserver>& observer) = 0;
    /// An observer may remove and add itself while it is being notified.
    virtual void removeObserver(const Ref<IKPObserver>& observer) = 0;
    /// Holds a position that the program never calls.
    virtual void reservedObservable3() {}
};
