#pragma once

#include "core/BCAbstractThread.h"

/// Downloads the published suffix for the suffix manager. A failure is not reported.
class TBCSuffixLoadThread : public TBCAbstractThread {
    void doExecute() override;
    void download();
};
