#include "controls/status/ProgressLook.h"

void TProgressLook::SetBarColor(TColor color)
{
    if (!assign(m_look.barColor, color))
        return;
    barColorChanged();
    lookChanged();
}

TBarLook TProgressLook::look(int percent) const
{
    TBarLook look = m_look;
    look.percent = percent;
    return look;
}
