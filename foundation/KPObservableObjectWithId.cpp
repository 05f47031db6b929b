#include "foundation/KPObservableObjectWithId.h"

void TKPObservableObjectWithIdObserver::update(const TObject& notification)
{
    // By name, because the module that made the notification may have a class record of its own.
    if (!m_onUpdate || notification.className() != u"_TKPIdObject")
        return;
    const auto& change = static_cast<const _TKPIdObject&>(notification);
    m_onUpdate(change.Ids, change.Subject);
}
