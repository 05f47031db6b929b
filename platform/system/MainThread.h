#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>

/// Runs the call on the main thread, from its event loop. Calls run in the order in which they were posted.
void postToMainThread(std::function<void()> call);
/// Also true while there is no application, which would have the main thread.
bool isMainThread();

/// Where any thread can post calls for one receiver on the main thread. It may outlive the receiver.
class TMailbox {
public:
    /// The call is dropped if the receiver is gone by the time it would run.
    void post(std::function<void()> call) const;
    bool isOpen() const { return !m_receiver.expired(); }

private:
    friend class TReceiver;
    std::weak_ptr<const void> m_receiver;
};

/// A member by which an object of the main thread receives calls for as long as it lives.
class TReceiver {
    Q_DISABLE_COPY_MOVE(TReceiver)

public:
    TReceiver() = default;

    TMailbox mailbox() const;
    /// Drops the calls to every mailbox handed out so far.
    void reset() { m_life = std::make_shared<char>(); }

private:
    std::shared_ptr<const void> m_life = std::make_shared<char>();
};
