#pragma once

#include "platform/system/ClassName.h"

/// The base of objects that are handed around without their class being known.
class TObject {
public:
    virtual ~TObject() = default;

    QString className() const { return classNameOf(typeid(*this)); }
};
