#pragma once

#include "core/contract/Interfaces.h"
#include "foundation/KPSingleton.h"

#include <QSize>

#include <condition_variable>
#include <map>

/// How a test directs the scripted gateway, and what that tells of its calls. Being a singleton, it is the same object
/// in the test and in the library.
class GatewayScript : public TKPSingleton {
public:
    static GatewayScript& getInstance() { return TKPSingleton::getInstance<GatewayScript>(); }

    static constexpr char gatewayName[] = "R&D gateway";

    /// Runs the action in each such call: a method's name, or "name of account.method".
    void on(const QString& call, std::function<void()> action)
    {
        const std::lock_guard lock(m_mutex);
        m_actions[call] = std::move(action);
    }

    /// Notes a call and runs its action.
    void called(const QString& method, const QString& account = {})
    {
        std::unique_lock lock(m_mutex);
        const QString qualified = account + u'.' + method;
        ++m_calls[method];
        ++m_calls[qualified];
        m_changed.notify_all();
        const auto action = m_actions[qualified] ? m_actions[qualified] : m_actions[method];
        lock.unlock();
        if (action)
            action();
    }

    int count(const QString& call)
    {
        const std::lock_guard lock(m_mutex);
        return m_calls[call];
    }

    /// Blocks a worker until the call has been made, by the program or by the test.
    void await(const QString& call)
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_calls[call] > 0; });
    }

    bool yieldsGateway = true;
    QSize pageSize{400, 50};
    TProgressCallback progress;
    TMessageDialogCallback dialog;
    QString sentText;
    QStringList sentTo;

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::map<QString, std::function<void()>> m_actions;
    std::map<QString, int> m_calls;
};

inline GatewayScript& gatewayScript()
{
    return GatewayScript::getInstance();
}
