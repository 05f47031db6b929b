#include "platform/widgets/docking/DragSession.h"

#include "platform/widgets/forms/Guarded.h"

#include <QApplication>
#include <QMouseEvent>

namespace {

constexpr int threshold = 5;
DragSession* current = nullptr;

} // namespace

DragSession::DragSession(TControl& source)
    : QObject(qApp)
    , m_source(&source.Widget())
    , m_docks(source.DragKind() == dkDock)
{
    qApp->installEventFilter(this);
}

void DragSession::begin(TControl& source, bool immediate)
{
    if (current)
        return;
    current = new DragSession(source);
    if (immediate)
        current->start(source);
}

bool DragSession::isDragging(const TControl& source)
{
    return current && current->m_started && current->m_source == &source.Widget();
}

bool DragSession::eventFilter(QObject* receiver, QEvent* event)
{
    const bool escape = event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
    const bool release = event->type() == QEvent::MouseButtonRelease;
    if (!receiver->isWidgetType() || (!escape && !release && event->type() != QEvent::MouseMove))
        return false;

    guarded([&] {
        TControl* source = TControl::of(m_source);
        if (source && !escape)
            moveTo(*source, static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
    });
    if (escape || release || !m_source)
        guarded([&] { finish(TControl::of(m_source), release); });
    return m_started;
}

void DragSession::start(TControl& source)
{
    m_started = true;
    QApplication::setOverrideCursor(source.DragCursor());
    if (m_docks)
        source.OnStartDock();
    else
        source.OnStartDrag();
}

TControl* DragSession::targetAt(TControl& source, QPoint screenPosition) const
{
    for (QWidget* widget = QApplication::widgetAt(screenPosition); widget; widget = widget->parentWidget()) {
        TControl* control = TControl::of(widget);
        if (control && !m_docks)
            return control;
        const bool insideSource = widget == m_source || m_source->isAncestorOf(widget);
        if (bool canDock = true; control && control->DockSite() && !insideSource) {
            control->GetSiteInfo(source, canDock);
            return canDock ? control : nullptr;
        }
    }
    return nullptr;
}

void DragSession::moveTo(TControl& source, QPoint screenPosition)
{
    m_position = screenPosition;
    m_origin = m_origin.value_or(screenPosition);
    if (!m_started && (screenPosition - *m_origin).manhattanLength() < threshold)
        return;
    if (!m_started)
        start(source);

    const TControl* target = targetAt(source, screenPosition);
    if (TControl::of(m_target) != target) {
        offer(source, dsDragLeave);
        m_target = target ? &target->Widget() : nullptr;
        offer(source, dsDragEnter);
    }
    offer(source, dsDragMove);
    QApplication::changeOverrideCursor(m_accepted || m_docks ? source.DragCursor() : Qt::ForbiddenCursor);
}

void DragSession::offer(TControl& source, TDragState state)
{
    TControl* target = TControl::of(m_target);
    m_accepted = target && m_docks;
    if (target && m_docks)
        target->OnDockOver(source, m_target->mapFromGlobal(m_position), state, m_accepted);
    else if (target)
        target->DragOver(source, m_target->mapFromGlobal(m_position), state, m_accepted);
}

void DragSession::finish(TControl* source, bool drop)
{
    current = nullptr;
    qApp->removeEventFilter(this);
    deleteLater();
    if (m_started)
        QApplication::restoreOverrideCursor();
    if (!m_started || !source)
        return;

    TControl* target = drop && m_accepted ? TControl::of(m_target) : nullptr;
    const QPoint position = target ? m_target->mapFromGlobal(m_position) : m_position;
    if (!target)
        offer(*source, dsDragLeave);
    if (!m_docks) {
        if (target)
            target->DragDrop(*source, position);
        if (m_source)
            source->OnEndDrag(target, position);
        return;
    }
    if (drop && source->ManualDock(target) && !target)
        m_source->window()->move(m_position);
    source->OnEndDock(target, position);
}
