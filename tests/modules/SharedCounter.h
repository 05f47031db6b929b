#pragma once

#include "foundation/KPSingleton.h"

/// A singleton that both the test program and a module know.
class SharedCounter : public TKPSingleton {
public:
    static SharedCounter& getInstance() { return TKPSingleton::getInstance<SharedCounter>(); }

    int value = 0;
};
