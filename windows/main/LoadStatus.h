#pragma once

#include "core/accounts/BCAccountLoadThread.h"

#include <QObject>

/// Tells in the status line how the loading of the accounts goes, and takes each text away again after a while.
class LoadStatus : public QObject {
public:
    void stateChanged(const QString& account, TBCAccountLoadState state);
    /// Ends every pending delay now.
    void finish();

private:
    void after(int milliseconds, std::function<void()> action);
    void showForAWhile(const QString& text);
    void endLoadingTextIfDone();

    QString m_loadingTextId;
    bool m_closing = false;
};
