#pragma once

#include "platform/system/Thread.h"

/// A worker that the thread manager knows until its work has ended.
class TBCAbstractThread : public TThread {
protected:
    virtual void doExecute() = 0;

private:
    void Execute() final;
};
