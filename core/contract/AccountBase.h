#pragma once

#include "core/contract/Interfaces.h"

#include <mutex>

/// The side of an account that is the same for every gateway: its maker, its name and its observers.
class TAccountBase : public TInterfacedObject<IAccount> {
public:
    explicit TAccountBase(Ref<IGateway> gateway)
        : m_gateway(std::move(gateway))
    {
    }

    void addObserver(const Ref<IKPObserver>& observer) override
    {
        if (!m_observers.contains(observer))
            m_observers.append(observer);
    }

    void removeObserver(const Ref<IKPObserver>& observer) override { m_observers.removeAll(observer); }

    Ref<IGateway> getGateway() override { return m_gateway; }

    QString getName() override
    {
        const std::lock_guard lock(m_nameMutex);
        return m_name;
    }

    void setName(const QString& name) override
    {
        std::unique_lock lock(m_nameMutex);
        const _TKPIdObject change({std::exchange(m_name, name)}, this);
        lock.unlock();
        if (change.Ids.first() == name)
            return;
        // A copy, as an observer may leave and come back meanwhile.
        for (const Ref<IKPObserver>& observer : QList(m_observers))
            observer->update(change);
    }

private:
    const Ref<IGateway> m_gateway;
    QList<Ref<IKPObserver>> m_observers;
    std::mutex m_nameMutex;
    QString m_name;
};
