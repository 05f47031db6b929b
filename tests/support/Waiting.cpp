#include "tests/support/Waiting.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <thread>

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    const QDeadlineTimer deadline(limit);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The condition may be met by another thread or process, which wakes no event loop.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
