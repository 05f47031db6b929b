#include "controls/common/UiBlinkingControlsList.h"

#include <QCoreApplication>

#include <memory>

namespace {

std::unique_ptr<TUiBlinkingControlsList> sharedList;

} // namespace

TUiBlinkingControlsList& TUiBlinkingControlsList::Instance()
{
    if (!sharedList)
        sharedList = std::make_unique<TUiBlinkingControlsList>();
    return *sharedList;
}

void TUiBlinkingControlsList::ReleaseBlinkingList()
{
    if (sharedList && sharedList->Count() == 0)
        sharedList.reset();
}

TUiBlinkingControlsList::TUiBlinkingControlsList()
{
    m_timer.SetInterval(IntervalOff);
    QObject::connect(&m_timer, &TTimer::OnTimer, [this] { Toggle(); });
}

void TUiBlinkingControlsList::Toggle()
{
    m_on = !m_on;
    m_timer.SetInterval(m_on ? IntervalOn : IntervalOff);
    for (QObject* pane : std::as_const(m_panes)) {
        QEvent query(BlinkQueryEvent);
        query.ignore();
        QCoreApplication::sendEvent(pane, &query);
        if (TBlinkEvent phase(m_on); query.isAccepted())
            QCoreApplication::sendEvent(pane, &phase);
    }
}
