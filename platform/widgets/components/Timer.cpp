#include "platform/widgets/components/Timer.h"

#include "platform/widgets/forms/Guarded.h"

TTimer::TTimer(QObject* owner)
    : TComponent(owner)
{
    restart();
}

void TTimer::SetEnabled(bool enabled)
{
    if (assign(m_enabled, enabled))
        restart();
}

void TTimer::SetInterval(int milliseconds)
{
    if (assign(m_interval, milliseconds))
        restart();
}

void TTimer::restart()
{
    // A precise timer, because a coarse one may fire early.
    if (m_enabled && m_interval > 0)
        m_timer.start(m_interval, Qt::PreciseTimer, this);
    else
        m_timer.stop();
}

void TTimer::timerEvent(QTimerEvent*)
{
    guarded([this] { Q_EMIT OnTimer(); });
}
