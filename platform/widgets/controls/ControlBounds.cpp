#include "platform/widgets/controls/Control.h"

#include "platform/widgets/docking/DockTree.h"
#include "platform/widgets/forms/Guarded.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace {

/// The smallest rectangle around the visible controls; empty if there is none.
TRect extentOf(const QList<TControl*>& controls)
{
    QRect extent;
    for (const TControl* control : controls) {
        if (control->Visible())
            extent |= control->BoundsRect().toQRect();
    }
    return TRect::from(extent);
}

} // namespace

void TControl::SetBounds(const TRect& bounds)
{
    QSize size = bounds.size();
    if (QSize wanted = size; m_autoSize && !Loading() && CanAutoSize(wanted)) {
        // Where alignment stretches the control, it wins.
        if (m_align != alTop && m_align != alBottom && m_align != alClient)
            size.setWidth(wanted.width());
        if (m_align != alLeft && m_align != alRight && m_align != alClient)
            size.setHeight(wanted.height());
    }
    TSizeConstraints limits = m_constraints;
    ConstrainedResize(limits);
    const QRect geometry(bounds.topLeft(), constrained(size, limits));
    if (geometry == m_widget.geometry())
        return;

    m_widget.setGeometry(geometry);
    syncSize();
    if (TControl* parent = Parent(); parent && !parent->m_aligning) {
        m_anchorRule.reset();
        parent->Realign();
    }
}

// Qt holds back the resize events of a hidden widget, but its children must be in place at once.
void TControl::syncSize()
{
    if (!assign(m_knownSize, m_widget.size()))
        return;
    Realign();
    if (!Loading())
        Resize();
}

void TControl::Resize()
{
    OnResize();
}

void TControl::SetAlign(TAlign align)
{
    if (!assign(m_align, align))
        return;
    m_anchorRule.reset();
    if (TControl* parent = Parent())
        parent->Realign();
}

void TControl::SetAnchors(TAnchors anchors)
{
    if (!assign(m_anchors, anchors))
        return;
    m_anchorRule.reset();
    if (TControl* parent = Parent())
        parent->Realign();
}

void TControl::SetConstraints(const TSizeConstraints& constraints)
{
    if (assign(m_constraints, constraints))
        AdjustSize();
}

void TControl::SetPadding(const TPadding& padding)
{
    if (assign(m_padding, padding))
        Realign();
}

void TControl::SetAutoSize(bool autoSize)
{
    if (!assign(m_autoSize, autoSize))
        return;
    Realign();
    AdjustSize();
}

void TControl::AdjustSize()
{
    if (!Loading())
        SetBounds(BoundsRect());
}

bool TControl::CanAutoSize(QSize& size) const
{
    const TRect extent = extentOf(Controls());
    if (extent.isEmpty())
        return false;
    TRect inner = ClientRect();
    AdjustClientRect(inner);
    size = extent.size() + m_widget.size() - inner.size();
    return true;
}

void TControl::AdjustClientRect(TRect& rect) const
{
    rect = {rect.Left + m_padding.Left, rect.Top + m_padding.Top, rect.Right - m_padding.Right,
            rect.Bottom - m_padding.Bottom};
}

void TControl::Realign()
{
    if (m_aligning || m_alignLocks > 0 || Loading())
        return;
    {
        const QScopedValueRollback aligning(m_aligning, true);
        AlignControls(ClientRect());
    }
    if (m_autoSize && !Controls().isEmpty())
        wrapAroundChildren();
}

void TControl::AlignControls(TRect rect)
{
    AdjustClientRect(rect);
    if (m_dockManager)
        m_dockManager->Arrange(rect);
    QList<TControl*> children = Controls();
    std::ranges::stable_sort(children, {}, [](const TControl* child) {
        return std::pair(child->m_align, distanceFromEdge(child->m_align, child->BoundsRect()));
    });
    for (TControl* child : children) {
        if (child->m_align == alNone) {
            placeAnchored(*child);
        } else if (child->m_visible) {
            child->SetBounds(alignedBounds(rect, child->m_align, child->BoundsRect().size()));
            // A child that insisted on another size is placed again with that.
            child->SetBounds(alignedBounds(rect, child->m_align, child->BoundsRect().size()));
            rect = remainderBeside(rect, child->m_align, child->BoundsRect());
        }
    }
}

void TControl::placeAnchored(TControl& child) const
{
    if (child.m_anchors == (akLeft | akTop))
        return;
    const QSize size = ClientRect().size();
    if (child.m_anchorRule)
        child.SetBounds(anchoredBounds(*child.m_anchorRule, child.m_anchors, size));
    else
        child.m_anchorRule = {child.BoundsRect(), size};
}

void TControl::wrapAroundChildren()
{
    TRect inner = ClientRect();
    AdjustClientRect(inner);
    const QPoint shift = inner.topLeft() - extentOf(Controls()).topLeft();
    for (const TControl* child : Controls()) {
        if (child->m_align == alNone && child->m_visible)
            child->m_widget.move(child->m_widget.pos() + shift);
    }
    AdjustSize();
}

TControl::AlignLock::AlignLock(TControl& control)
    : m_widget(&control.m_widget)
{
    ++control.m_alignLocks;
}

TControl::AlignLock::~AlignLock()
{
    if (TControl* control = of(m_widget); control && --control->m_alignLocks == 0)
        guarded([control] { control->Realign(); });
}
