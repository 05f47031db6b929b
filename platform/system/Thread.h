#pragma once

#include <QtGlobal>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

/// A thread that is made suspended, with `std::make_shared`. From `Resume` until its end handler has run it keeps
/// itself alive, so one that nobody else holds frees itself.
class TThread : public std::enable_shared_from_this<TThread> {
    Q_DISABLE_COPY_MOVE(TThread)

public:
    virtual ~TThread() = default;

    /// Starts the thread, once.
    void Resume();
    /// Only asks: `Execute` looks at `Terminated` where it can stop, and a `Pause` ends.
    void Terminate();
    bool Terminated() const { return m_terminated; }
    /// Blocks the main thread until `Execute` has ended.
    void WaitFor();

    /// Called on the main thread when `Execute` has ended, also by an exception.
    std::function<void()> OnTerminate;

protected:
    TThread() = default;

    virtual void Execute() = 0;
    /// Waits as long as given, or until the thread is asked to end.
    void Pause(std::chrono::milliseconds span);

private:
    std::thread m_thread;
    std::atomic<bool> m_started = false;
    std::atomic<bool> m_terminated = false;
    std::mutex m_pauseLock;
    std::condition_variable m_pauseEnd;
};
