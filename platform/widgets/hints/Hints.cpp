#include "platform/widgets/hints/Hints.h"

#include "platform/widgets/components/Action.h"

#include <QCursor>
#include <QScreen>

namespace {

/// The nearest control around the widget that has a hint.
TControl* hintControlAround(QWidget* widget)
{
    for (; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
        if (TControl* control = TControl::of(widget); control && !control->Hint().isEmpty())
            return control;
    }
    return nullptr;
}

} // namespace

THints::THints()
{
    m_pause.setSingleShot(true);
    m_pause.setTimerType(Qt::PreciseTimer);
    m_hidePause.setSingleShot(true);
    QObject::connect(&m_pause, &QTimer::timeout, [this] { guarded([this] { activate(); }); });
    QObject::connect(&m_hidePause, &QTimer::timeout, [this] {
        if (m_window)
            m_window->ReleaseHandle();
    });
}

void THints::SetShowHint(bool show)
{
    if (!assign(m_showHint, show))
        return;
    CancelHint();
    m_window = show ? HintWindowClass() : nullptr;
}

void THints::CancelHint()
{
    m_pause.stop();
    m_control = nullptr;
    if (m_window)
        m_window->ReleaseHandle();
}

void THints::watch(QWidget& receiver, const QEvent& event)
{
    switch (event.type()) {
    case QEvent::MouseMove:
        if (&receiver != m_window.get() && !static_cast<const QMouseEvent&>(event).buttons())
            pointerOver(receiver, static_cast<const QMouseEvent&>(event).globalPosition().toPoint());
        break;
    case QEvent::Leave:
    case QEvent::Hide:
        if (const bool ontoHint = m_window && m_window->isVisible() && m_window->geometry().contains(QCursor::pos());
            &receiver == m_control && (!ontoHint || event.type() == QEvent::Hide))
            CancelHint();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
    case QEvent::Wheel:
        m_pause.stop();
        if (m_window)
            m_window->ReleaseHandle();
        break;
    default:
        break;
    }
}

void THints::pointerOver(QWidget& widget, QPoint screenPosition)
{
    m_pointer = screenPosition;
    TControl* control = hintControlAround(&widget);
    if (TControl* window = TControl::of(widget.window());
        window && assign(m_lastHint, control ? control->Hint() : QString())) {
        THintAction action;
        action.SetHint(m_lastHint);
        window->ExecuteAction(action);
    }

    QWidget* target = m_showHint && control && control->ShowHint() ? &control->Widget() : nullptr;
    if (target == m_control)
        return;
    const bool wasShowing = m_window && m_window->isVisible();
    CancelHint();
    m_control = target;
    if (target)
        m_pause.start(wasShowing ? HintShortPause : HintPause);
}

void THints::activate()
{
    const TControl* control = TControl::of(m_control);
    if (!control)
        return;
    if (!m_window)
        m_window = HintWindowClass();

    constexpr QPoint belowPointer(0, 20);
    THintInfo info{m_control, m_control->mapFromGlobal(m_pointer), m_pointer + belowPointer,
                   m_control->screen()->size().width(), HintColor};
    QString hint = control->Hint();
    bool canShow = true;
    if (OnShowHint)
        OnShowHint(hint, canShow, info);
    if (!canShow || hint.isEmpty() || !m_control)
        return;

    m_window->SetColor(info.HintColor);
    m_window->ActivateHint(m_window->CalcHintRect(info.HintMaxWidth, hint).moved(info.HintPos.x(), info.HintPos.y()),
                           hint);
    m_hidePause.start(HintHidePause);
    QObject::connect(m_control, &QObject::destroyed, m_window.get(), &THintWindow::ReleaseHandle, Qt::UniqueConnection);
}
