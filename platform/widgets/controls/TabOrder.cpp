#include "platform/widgets/controls/TabOrder.h"

#include "platform/widgets/controls/Control.h"

#include <QList>
#include <QVariant>

#include <algorithm>
#include <climits>

namespace {

// A dynamic property, because a gateway's settings page is a plain widget and has a place too.
constexpr char rankProperty[] = "tabRank";

int rankOf(const QWidget* widget)
{
    const QVariant rank = widget->property(rankProperty);
    return rank.isValid() ? rank.toInt() : INT_MAX;
}

QList<QWidget*> childrenInTabOrder(const QWidget& parent)
{
    QList<QWidget*> children = parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    children.removeIf([](const QWidget* child) {
        const TControl* control = TControl::of(child);
        return child->isWindow() || (control && !control->IsWindowed());
    });
    std::ranges::stable_sort(children, {}, rankOf);
    return children;
}

/// Every widget inside, tab stop or not. A plain widget keeps Qt's own order for what it holds.
void collect(const QWidget& container, QList<QWidget*>& sequence)
{
    const TControl* control = TControl::of(&container);
    if (!control) {
        for (QWidget* next = container.nextInFocusChain(); next != &container; next = next->nextInFocusChain()) {
            if (container.isAncestorOf(next))
                sequence.append(next);
        }
        return;
    }
    for (QWidget* child : childrenInTabOrder(*control->ClientWidget())) {
        sequence.append(child);
        collect(*child, sequence);
    }
}

bool isTabStop(const QWidget* widget)
{
    return (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy() && widget->isEnabled()
           && (TControl::of(widget) ? TControl::of(widget)->CanFocus() : widget->isVisibleTo(widget->window()));
}

} // namespace

int tabOrderOf(const QWidget& widget)
{
    return widget.parentWidget() ? int(childrenInTabOrder(*widget.parentWidget()).indexOf(&widget)) : -1;
}

void placeInTabOrder(QWidget& widget, int order)
{
    // While a layout is read, the siblings before this one may not exist yet.
    const TControl* control = TControl::of(&widget);
    if (!widget.parentWidget() || (control && control->Loading())) {
        widget.setProperty(rankProperty, order);
        return;
    }
    QList<QWidget*> siblings = childrenInTabOrder(*widget.parentWidget());
    siblings.removeOne(&widget);
    siblings.insert(std::clamp<qsizetype>(order, 0, siblings.size()), &widget);
    for (int rank = 0; rank < siblings.size(); ++rank)
        siblings[rank]->setProperty(rankProperty, rank);
}

QWidget* nextTabStop(const QWidget& container, const QWidget* current, bool forward)
{
    QList<QWidget*> sequence;
    collect(container, sequence);
    if (!forward)
        std::ranges::reverse(sequence);
    std::rotate(sequence.begin(), sequence.begin() + (sequence.indexOf(current) + 1), sequence.end());
    const auto next = std::ranges::find_if(sequence, isTabStop);
    return next == sequence.end() ? nullptr : *next;
}
