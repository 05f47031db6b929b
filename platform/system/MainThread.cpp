#include "platform/system/MainThread.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <deque>
#include <mutex>
#include <sys/eventfd.h>
#include <thread>

namespace {

/// Our own queue, not Qt's, whose locking ThreadSanitizer cannot see.
class CallQueue {
public:
    /// Never destroyed, as a thread may post while the process ends.
    static CallQueue& instance()
    {
        static auto* queue = new CallQueue;
        return *queue;
    }

    int descriptor() const { return m_pending; }

    void post(std::function<void()> call)
    {
        const std::lock_guard lock(m_mutex);
        m_calls.push_back(std::move(call));
        if (eventfd_write(m_pending, 1) != 0)
            qFatal("Could not wake the main thread for a call: %s", std::strerror(errno));
    }

    // One at a time, so that the others still run inside a dialog that this one opens.
    void runNext()
    {
        std::unique_lock lock(m_mutex);
        if (eventfd_t one = 0; eventfd_read(m_pending, &one) != 0)
            return;
        const std::function<void()> call = std::move(m_calls.front());
        m_calls.pop_front();
        lock.unlock();
        call();
    }

private:
    // Made with the application. Without it no call posted to the main thread would ever run.
    CallQueue()
        : m_pending(eventfd(0, EFD_SEMAPHORE | EFD_NONBLOCK | EFD_CLOEXEC))
    {
        if (m_pending < 0)
            qFatal("Could not make the queue of calls to the main thread: %s", std::strerror(errno));
    }

    std::mutex m_mutex;
    std::deque<std::function<void()>> m_calls;
    const int m_pending;
};

/// Set when the application is made. Asking Qt instead would be a call into it from worker threads.
std::atomic<std::thread::id> mainThread;

void listenForCalls()
{
    mainThread = std::this_thread::get_id();
    auto* notifier = new QSocketNotifier(CallQueue::instance().descriptor(), QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, [] { CallQueue::instance().runNext(); });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(listenForCalls)

void postToMainThread(std::function<void()> call)
{
    CallQueue::instance().post(std::move(call));
}

bool isMainThread()
{
    const std::thread::id main = mainThread;
    return main == std::thread::id() || main == std::this_thread::get_id();
}

void TMailbox::post(std::function<void()> call) const
{
    postToMainThread([mailbox = *this, call = std::move(call)] {
        if (mailbox.isOpen())
            call();
    });
}

TMailbox TReceiver::mailbox() const
{
    TMailbox mailbox;
    mailbox.m_receiver = m_life;
    return mailbox;
}
