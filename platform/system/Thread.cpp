#include "platform/system/Thread.h"

#include "platform/system/ClassName.h"
#include "platform/system/Exception.h"
#include "platform/system/MainThread.h"

#include <iostream>

void TThread::Resume()
{
    if (m_started.exchange(true))
        return;
    m_thread = std::thread([self = shared_from_this()]() mutable {
        try {
            self->Execute();
        } catch (...) {
            // A thread whose errors matter catches them itself; none may end the process, and none goes unseen.
            const TThread& thread = *self;
            std::cerr << "A thread of class " << classNameOf(typeid(thread)).toStdString()
                      << " ended by an exception: " << currentExceptionMessage().toStdString() << std::endl;
        }
        postToMainThread([self = std::move(self)] {
            self->WaitFor();
            if (self->OnTerminate)
                self->OnTerminate();
        });
    });
}

void TThread::WaitFor()
{
    if (m_thread.joinable())
        m_thread.join();
}

void TThread::Terminate()
{
    const std::lock_guard lock(m_pauseLock);
    m_terminated = true;
    m_pauseEnd.notify_all();
}

void TThread::Pause(std::chrono::milliseconds span)
{
    std::unique_lock lock(m_pauseLock);
    m_pauseEnd.wait_for(lock, span, [this] { return Terminated(); });
}
