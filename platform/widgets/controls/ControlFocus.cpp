#include "platform/widgets/controls/Control.h"

#include "platform/widgets/controls/TabOrder.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace {

/// The widget's own control, or the nearest one around it.
TControl* controlAround(QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        if (TControl* control = TControl::of(widget))
            return control;
    }
    return nullptr;
}

bool holds(const TControl& outer, const TControl& inner)
{
    return &outer == &inner || outer.Widget().isAncestorOf(&inner.Widget());
}

} // namespace

bool TControl::CanFocus() const
{
    for (const TControl* control = this; control && !control->m_widget.isWindow(); control = control->Parent()) {
        if (!control->m_visible || !control->m_enabled)
            return false;
    }
    return IsWindowed() && m_widget.isEnabled();
}

void TControl::SetFocus()
{
    if (TControl* parent = Parent(); parent && m_visible && m_enabled)
        parent->ShowControl(*this);
    if (CanFocus())
        m_widget.setFocus(Qt::OtherFocusReason);
}

void TControl::SelectFirst()
{
    if (QWidget* first = nextTabStop(m_widget, nullptr, true))
        first->setFocus(Qt::TabFocusReason);
}

void TControl::SetTabStop(bool tabStop)
{
    const int policy = m_widget.focusPolicy();
    m_widget.setFocusPolicy(Qt::FocusPolicy(tabStop ? policy | Qt::TabFocus : policy & Qt::ClickFocus));
}

int TControl::TabOrder() const
{
    return tabOrderOf(m_widget);
}

void TControl::SetTabOrder(int order)
{
    if (IsWindowed())
        placeInTabOrder(m_widget, order);
}

bool TControl::TurnEnterIntoTab(char32_t& character)
{
    if (character != U'\r')
        return false;
    character = 0;
    QCoreApplication::postEvent(&m_widget, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
    return true;
}

// One step at a time, looking at the focus anew after each: a handler may move it, as an edit does to refuse leaving.
void TControl::TrackFocus()
{
    const auto orWindow = [this](QWidget* widget) { return controlAround(widget) ? controlAround(widget) : this; };
    for (;;) {
        TControl* entered = orWindow(m_entered);
        TControl* target = orWindow(m_widget.focusWidget());
        if (entered == target)
            break;
        if (!holds(*this, *entered)) {
            m_entered = nullptr;
        } else if (holds(*entered, *target)) {
            while (target->Parent() != entered)
                target = target->Parent();
            m_entered = &target->m_widget;
            target->DoEnter();
        } else {
            m_entered = &entered->Parent()->m_widget;
            entered->DoExit();
        }
    }
    broadcastFocus(m_widget.focusWidget());
}

void TControl::broadcastFocus(QWidget* focused)
{
    FocusChanged(focused);
    for (TControl* child : Controls())
        child->broadcastFocus(focused);
}
