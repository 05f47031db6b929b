#include "core/BCAbstractThread.h"

#include "core/BCThreadManager.h"

#include <QScopeGuard>

void TBCAbstractThread::Execute()
{
    const auto leave = qScopeGuard([this] { TBCThreadManager::getInstance().unregisterThread(shared_from_this()); });
    doExecute();
}
