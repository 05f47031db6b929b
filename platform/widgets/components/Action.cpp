#include "platform/widgets/components/Action.h"

void TAction::SetCaption(const QString& caption)
{
    if (assign(m_caption, caption))
        Q_EMIT OnChange();
}

void TAction::SetHint(const QString& hint)
{
    if (assign(m_hint, hint))
        Q_EMIT OnChange();
}

void TAction::SetChecked(bool on)
{
    if (assign(m_checked, on))
        Q_EMIT OnChange();
}

void TAction::SetEnabled(bool on)
{
    if (assign(m_enabled, on))
        Q_EMIT OnChange();
}

void TAction::SetVisible(bool on)
{
    if (assign(m_visible, on))
        Q_EMIT OnChange();
}

void TAction::SetImageIndex(int index)
{
    if (assign(m_imageIndex, index))
        Q_EMIT OnChange();
}

void TAction::Execute()
{
    if (m_enabled)
        Q_EMIT OnExecute();
}
