#include "core/BCThreadManager.h"

#include "tests/support/CoreTest.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTimer>

#include <condition_variable>
#include <latch>
#include <mutex>
#include <thread>

using namespace std::chrono_literals;

namespace {

/// Does the given work, and notes when that is over.
class Worker : public TBCAbstractThread {
public:
    explicit Worker(std::function<void()> work)
        : m_work(std::move(work))
    {
    }

    std::atomic<bool> ended = false;

private:
    void doExecute() override
    {
        const auto end = qScopeGuard([this] { ended = true; });
        m_work();
    }

    std::function<void()> m_work;
};

/// An error that a worker raises and nobody catches: it goes once the worker has left the manager, at the end of its
/// thread. It stays until the test's wait for the workers is over or a second has passed, and notes which came first.
struct Farewell {
    static inline std::mutex mutex;
    static inline std::condition_variable changed;
    static inline bool waitOver = false;
    static inline std::atomic<bool> sawTheWaitEnd = false;
    static inline std::atomic<bool> gone = false;

    ~Farewell()
    {
        std::unique_lock lock(mutex);
        sawTheWaitEnd = changed.wait_for(lock, 1s, [] { return waitOver; });
        gone = true;
    }

    static void endTheWait()
    {
        {
            const std::lock_guard lock(mutex);
            waitOver = true;
        }
        changed.notify_all();
    }
};

class ThreadManager : public CoreTest {
protected:
    /// A registered worker, started unless asked otherwise.
    std::shared_ptr<Worker> worker(std::function<void()> work, bool started = true)
    {
        auto made = std::make_shared<Worker>(std::move(work));
        manager.registerThread(made);
        if (started)
            made->Resume();
        return made;
    }

    TBCThreadManager& manager = TBCThreadManager::getInstance();
};

} // namespace

TEST_F(ThreadManager, WithNoWorkerEndsAtOnce)
{
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(manager.terminateAll(QDeadlineTimer(5s)));
    EXPECT_LT(clock.elapsed(), 50);
}

TEST_F(ThreadManager, ReturnsOnceEveryKindOfWorkerHasEnded)
{
    std::latch released(1);
    const struct {
        const char* kind;
        std::function<void()> work;
        bool started = true;
        bool releasedByAnEvent = false;
    } cases[] = {
        {"raising", [] { throw Exception("Broken."); }},
        {"ignoring its flag for a while", [&] { released.wait(); }, true, true},
        {"never started", [] {}, false},
    };
    for (const auto& c : cases) {
        const auto each = worker(c.work, c.started);
        if (c.releasedByAnEvent)
            QTimer::singleShot(300ms, [&] { released.count_down(); });
        EXPECT_TRUE(manager.terminateAll(QDeadlineTimer(10s))) << c.kind;
        EXPECT_TRUE(each->ended) << c.kind;
    }
}

TEST_F(ThreadManager, GivesUpOnAWorkerThatOutlastsTheTime)
{
    std::atomic<bool> released = false;
    const auto release = [&] {
        released = true;
        released.notify_all();
    };
    const auto stuck = worker([&] { released.wait(false); });
    // Were the time not kept, this would end the wait.
    QTimer safety;
    safety.callOnTimeout(release);
    safety.start(2s);

    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(manager.terminateAll(QDeadlineTimer(300ms)));
    EXPECT_THAT(clock.elapsed(), testing::AllOf(testing::Ge(300), testing::Lt(1000)));
    EXPECT_FALSE(stuck->ended);

    release();
    EXPECT_TRUE(manager.terminateAll());
    EXPECT_TRUE(stuck->ended);
}

TEST_F(ThreadManager, WaitsUntilTheThreadOfEveryWorkerHasEnded)
{
    worker([] { throw Farewell(); });
    EXPECT_TRUE(manager.terminateAll(QDeadlineTimer(10s)));
    Farewell::endTheWait();
    EXPECT_TRUE(waitUntil([] { return Farewell::gone.load(); }));
    EXPECT_FALSE(Farewell::sawTheWaitEnd);
}

// Each name is new to all threads at once; some are taken by one thread, the others by all.
TEST_F(ThreadManager, NamedLocksForNewNamesCanBeTakenFromManyThreadsAtOnce)
{
    constexpr int threads = 8, names = 200;
    std::latch start(threads);
    std::vector<int> takenUnderTheLock(names, 0);
    std::vector<std::jthread> takers;
    for (int t = 0; t < threads; ++t) {
        takers.emplace_back([&, t] {
            start.arrive_and_wait();
            for (int n = 0; n < names; ++n) {
                const auto own = TKPCriticalClass::getLock(QString("thread %1, name %2").arg(t).arg(n));
                const auto shared = TKPCriticalClass::getLock("name " + QString::number(n));
                ++takenUnderTheLock[n];
            }
        });
    }
    takers.clear();
    EXPECT_EQ(std::ranges::count(takenUnderTheLock, threads), names);
}
