#include "platform/widgets/controls/Control.h"

#include "platform/widgets/controls/Keys.h"
#include "platform/widgets/docking/DockTree.h"
#include "platform/widgets/menus/Menu.h"

#include <QKeyEvent>

#include <algorithm>

namespace {

TMouse mouseOf(const QSinglePointEvent& event)
{
    return {event.button(), event.position().toPoint(), event.buttons(), event.modifiers()};
}

} // namespace

void TControl::Click()
{
    if (m_action && !HasClickHandler())
        m_action->Execute();
    else
        OnClick();
}

bool TControl::swallowsActivation(const QMouseEvent& event)
{
    bool swallow = false;
    if (event.type() == QEvent::MouseButtonPress)
        OnMouseActivate(mouseOf(event), swallow);
    return swallow;
}

void TControl::handleMouse(QMouseEvent& event)
{
    event.accept();
    TMouse mouse = mouseOf(event);
    const bool left = mouse.button == Qt::LeftButton;
    const QPointer alive(&m_widget);

    if (event.type() == QEvent::MouseMove) {
        MouseMove(mouse);
    } else if (event.type() == QEvent::MouseButtonRelease) {
        if (left && std::exchange(m_clickPending, false) && m_widget.rect().contains(mouse.position))
            Click();
        if (alive)
            MouseUp(mouse);
    } else if (left && m_dragMode == dmAutomatic) {
        BeginDrag(true);
    } else {
        if (left && m_dockManager)
            m_dockManager->MouseDown(mouse.position);
        mouse.doubleClick = m_doubleClicks && event.type() == QEvent::MouseButtonDblClick;
        if (left)
            m_clickPending = m_clickEvents && !mouse.doubleClick;
        if (left && mouse.doubleClick)
            DblClick();
        if (alive)
            MouseDown(mouse);
    }
}

bool TControl::handleWheel(const QWheelEvent& event)
{
    return event.angleDelta().y() != 0 && DoMouseWheel(mouseOf(event), event.angleDelta().y());
}

bool TControl::DoMouseWheel(const TMouse& mouse, int delta)
{
    bool handled = false;
    OnMouseWheel(mouse, delta, handled);
    if (!handled && delta > 0)
        OnMouseWheelUp(mouse, handled);
    else if (!handled)
        OnMouseWheelDown(mouse, handled);
    return handled;
}

bool TControl::DoContextPopup(QPoint position)
{
    bool handled = false;
    OnContextPopup(position, handled);
    auto* menu = qobject_cast<TPopupMenu*>(m_popupMenu);
    if (!handled && menu)
        menu->Popup(m_widget.mapToGlobal(position), &m_widget);
    return handled || menu;
}

bool TControl::WantsKey(const QKeyEvent& event) const
{
    return isArrowKey(event.key()) || !isDialogKey(event.key());
}

bool TControl::offerToWindow(const QKeyEvent& event)
{
    TControl* window = of(m_widget.window());
    if (!window)
        return false;
    if (isDialogKey(event.key()))
        return !WantsKey(event) && window->DialogKey(event.key(), event.modifiers());

    const char32_t character = typedCharacter(event);
    const bool mayBeAccelerator = event.modifiers().testFlag(Qt::AltModifier) || (isKeyTarget() && !WantsKey(event));
    return character > U' ' && mayBeAccelerator && window->DialogChar(character);
}

bool TControl::DialogKey(int key, Qt::KeyboardModifiers modifiers)
{
    return std::ranges::any_of(Controls(), [&](TControl* child) { return child->DialogKey(key, modifiers); });
}

bool TControl::DialogChar(char32_t character)
{
    return std::ranges::any_of(Controls(), [&](TControl* child) { return child->DialogChar(character); });
}

// False for a key that a plain widget inside has left over, and that Qt hands up to its parents.
bool TControl::isKeyTarget() const
{
    const QWidget* focused = m_widget.window()->focusWidget();
    return !focused || focused == &m_widget || focused == m_widget.focusProxy() || !m_widget.isAncestorOf(focused);
}

void TControl::handleKeyPress(QKeyEvent& event, const std::function<void(QKeyEvent*)>& passOn)
{
    if (!isKeyTarget())
        return;
    const QPointer alive(&m_widget);
    int key = event.key();
    KeyDown(key, event.modifiers());
    // A character without a key of its own, such as one that was composed, comes with the code 0.
    if (!alive || (key == 0 && event.key() != 0))
        return;

    const char32_t typed = event.modifiers().testFlag(Qt::AltModifier) ? 0 : typedCharacter(event);
    char32_t character = typed;
    if (typed != 0)
        KeyPress(character);
    if (!alive || (typed != 0 && character == 0))
        return;

    if (key == event.key() && character == typed) {
        passOn(&event);
    } else {
        const QString text = character ? QString::fromUcs4(&character, 1) : QString();
        QKeyEvent changed(QEvent::KeyPress, key, event.modifiers(), text, event.isAutoRepeat());
        passOn(&changed);
    }
}

bool TControl::handleKeyRelease(const QKeyEvent& event)
{
    // A held key repeats as pairs of release and press; it goes up only once.
    if (event.isAutoRepeat() || !isKeyTarget())
        return true;
    int key = event.key();
    KeyUp(key, event.modifiers());
    return key == 0;
}
