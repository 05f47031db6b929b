#include "tests/support/Waiting.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <thread>

using namespace std::chrono;

bool waitUntil(const std::function<bool()>& condition, milliseconds limit)
{
    const QDeadlineTimer deadline(limit);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The condition may be met by another thread or process, which wakes no event loop.
        std::this_thread::sleep_for(milliseconds(1));
    }
    return true;
}

milliseconds timeUntil(const std::function<bool()>& condition, milliseconds limit)
{
    const auto start = steady_clock::now();
    return waitUntil(condition, limit) ? duration_cast<milliseconds>(steady_clock::now() - start) : limit;
}

testing::AssertionResult tookAbout(steady_clock::duration taken, milliseconds planned, milliseconds late)
{
    // What starts the clock is seen a moment late, by polling; what ends it, a little later still.
    constexpr milliseconds early(50);
    const auto took = duration_cast<milliseconds>(taken);
    if (took < planned - early || took > planned + late)
        return testing::AssertionFailure() << "took " << took.count() << " ms, not " << planned.count() << " ms";
    return testing::AssertionSuccess();
}
