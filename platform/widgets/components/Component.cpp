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

void TComponent::AnnounceInsertion(QObject& component)
{
    for (const QObject* owner = component.parent(); owner; owner = owner->parent()) {
        for (TComponent* listener : owner->findChildren<TComponent*>(Qt::FindDirectChildrenOnly))
            listener->ComponentInserted(component);
    }
}
