#pragma once

#include "foundation/InterfacedObject.h"
#include "foundation/KPObserver.h"

#include <QStringList>

#include <functional>

using TKPIdArr = QStringList;
using TKPIdUpdateEvent = std::function<void(const TKPIdArr& ids, IInterface* subject)>;

/// What an observed object tells of a change: its identifiers (for an account, first its previous name) and itself.
class _TKPIdObject : public TObject {
public:
    _TKPIdObject(TKPIdArr ids, IInterface* subject)
        : Ids(std::move(ids))
        , Subject(subject)
    {
    }

    TKPIdArr Ids;
    IInterface* Subject;
};

/// An observable object that tells of a change with a `_TKPIdObject`.
class IKPObservableObjectWithId : public IKPObservable {
public:
    using Parent = IKPObservable;
    static constexpr TGUID iid = "{47595E2A-A2F1-461D-A2CC-93CB8F9738EC}";

    /// Holds a position that the program never calls.
    virtual void reservedObservable4() {}
};

/// An observer that hands the identifiers and the subject of each change to one handler.
class IKPObservableObjectWithIdObserver : public IKPObserver {
public:
    using Parent = IKPObserver;
    static constexpr TGUID iid = "{F2552B99-6382-41F4-9681-63DBD23B8E55}";

    virtual void setOnUpdate(TKPIdUpdateEvent event) = 0;
    virtual TKPIdUpdateEvent getOnUpdate() = 0;
};

/// Turns each `_TKPIdObject` into a call, and ignores other notifications.
class TKPObservableObjectWithIdObserver : public TInterfacedObject<IKPObservableObjectWithIdObserver> {
public:
    void update(const TObject& notification) override;
    void setOnUpdate(TKPIdUpdateEvent event) override { m_onUpdate = std::move(event); }
    TKPIdUpdateEvent getOnUpdate() override { return m_onUpdate; }

private:
    TKPIdUpdateEvent m_onUpdate;
};
