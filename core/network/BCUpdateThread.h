#pragma once

#include "core/BCAbstractThread.h"
#include "foundation/KPFunctions.h"

/// A piece that is missing or not all digits counts as 0; one that is too large raises.
TKPFileVersion parseVersion(const QString& text);
bool isOlderVersion(const TKPFileVersion& a, const TKPFileVersion& b);

/// Compares the installed version with the published one. Unless it is cancelled, it lasts at least two seconds, so
/// that a window which shows the check can be read. The callbacks arrive in this thread.
class TBCUpdateThread : public TBCAbstractThread {
public:
    /// Whether an error kept the check from its answer.
    bool failed() const { return m_failed; }

    std::function<void(const QString& text)> OnStatus;
    /// Not called once the thread has been asked to end.
    std::function<void(const QString& installed, const QString& published)> OnUpdateFound;

private:
    void doExecute() override;
    void check();
    void status(const QString& text) const;

    std::atomic<bool> m_failed = false;
};
