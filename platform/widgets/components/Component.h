#pragma once

#include "platform/widgets/components/Assign.h"

#include <QObject>

class TFiler;

/// What everything that a layout can hold has in common, visible or not: the loading and designing states and the
/// say in how it is stored. Its published properties are the Q_PROPERTYs that begin with a capital.
class TStorable {
    Q_DISABLE_COPY_MOVE(TStorable)

public:
    /// The object's storable side, or null if it has none.
    static TStorable* of(QObject* object) { return dynamic_cast<TStorable*>(object); }

    /// True from the moment a layout starts to fill the component until just before `Loaded`.
    bool Loading() const { return m_loading; }
    virtual void BeginLoading() { m_loading = true; }
    void EndLoading();

    bool Designing() const { return m_designing; }
    void SetDesigning(bool designing) { m_designing = designing; }

    /// A sub-component is a part that its owner makes itself; no layout stores it.
    bool IsSubComponent() const { return m_subComponent; }
    void SetSubComponent(bool subComponent) { m_subComponent = subComponent; }

    /// Tells the layout reader and writer of obsolete names, stored-conditions and declared defaults.
    virtual void DefineProperties(TFiler&) {}

    /// The components stored inside this one, in order.
    virtual QObjectList GetChildren() const = 0;

protected:
    TStorable() = default;
    virtual ~TStorable() = default;

    /// Runs when the whole layout has been read and its references are resolved; children come before their parent.
    virtual void Loaded() {}

    static QObjectList storedChildrenOf(const QObject& parent);

private:
    bool m_loading = false;
    bool m_designing = false;
    bool m_subComponent = false;
};

/// A component without a window. Its owner, usually a form, is its QObject parent.
class TComponent : public QObject, public TStorable {
    Q_OBJECT

public:
    explicit TComponent(QObject* owner = nullptr);

    QObjectList GetChildren() const override { return storedChildrenOf(*this); }

    /// Tells the components that belong to the same form of a new one.
    static void AnnounceInsertion(QObject& component);
    /// Tells those of the form that it belonged to, through its former parent, of one that has left.
    static void AnnounceRemoval(QObject& component, QObject& formerParent);

protected:
    virtual void ComponentInserted(QObject&) {}
    virtual void ComponentRemoved(QObject&) {}
};
