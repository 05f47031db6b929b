#include "platform/widgets/components/Component.h"

void TStorable::EndLoading()
{
    m_loading = false;
    Loaded();
}

QObjectList TStorable::storedChildrenOf(const QObject& parent)
{
    QObjectList children = parent.children();
    children.removeIf([](QObject* child) {
        const TStorable* storable = of(child);
        return !storable || storable->IsSubComponent();
    });
    return children;
}

TComponent::TComponent(QObject* owner)
    : QObject(owner)
{
    if (const TStorable* storable = of(owner))
        SetDesigning(storable->Designing());
}

namespace {

template <typename Tell>
void tellComponentsAround(const QObject* owner, Tell tell)
{
    for (; owner; owner = owner->parent()) {
        for (TComponent* listener : owner->findChildren<TComponent*>(Qt::FindDirectChildrenOnly))
            tell(*listener);
    }
}

} // namespace

void TComponent::AnnounceInsertion(QObject& component)
{
    tellComponentsAround(component.parent(), [&](TComponent& listener) { listener.ComponentInserted(component); });
}

void TComponent::AnnounceRemoval(QObject& component, QObject& formerParent)
{
    tellComponentsAround(&formerParent, [&](TComponent& listener) { listener.ComponentRemoved(component); });
}
