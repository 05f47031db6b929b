#pragma once

#include "foundation/KPCriticalClass.h"

/// The base of classes that have one instance in the process, whichever module or thread asks. The instance is made
/// on first use and never destroyed.
class TKPSingleton : public TKPCriticalClass {
protected:
    /// What each class's own `getInstance` returns. If the constructor raises, the next call tries again.
    template <typename Class>
    static Class& getInstance()
    {
        static const QString name = classNameOf(typeid(Class));
        return static_cast<Class&>(getInstance(name, []() -> TKPSingleton* { return new Class; }));
    }

private:
    static TKPSingleton& getInstance(const QString& className, TKPSingleton* (*create)());
};
