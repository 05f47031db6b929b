#include "platform/system/Thread.h"

#include "platform/system/Exception.h"
#include "platform/system/MainThread.h"
#include "tests/support/Printers.h"
#include "tests/support/Waiting.h"

namespace {

class ThrowsWhenAskedToEnd : public TThread {
    void Execute() override
    {
        while (!Terminated())
            std::this_thread::yield();
        throw Exception("The line is gone.");
    }
};

} // namespace

TEST(Thread, OutlivesItsMakerThenEndsOnTheMainThreadAndFreesItselfAndTellsOfItsException)
{
    testing::internal::CaptureStderr();
    std::thread::id endedOn;
    auto thread = std::make_shared<ThrowsWhenAskedToEnd>();
    thread->OnTerminate = [&] { endedOn = std::this_thread::get_id(); };
    thread->Resume();
    const std::weak_ptr watched = std::exchange(thread, nullptr);

    if (const auto running = watched.lock())
        running->Terminate();
    ASSERT_TRUE(waitUntil([&] { return watched.expired(); }));
    EXPECT_EQ(endedOn, std::this_thread::get_id());
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::HasSubstr("A thread of class (anonymous namespace)::ThrowsWhenAskedToEnd ended by an "
                                   "exception: The line is gone."));
}

TEST(MainThread, CallsRunInOrderAlsoInsideAnotherAndNotForAReceiverThatIsGone)
{
    std::vector<int> ran;
    const TReceiver staying;
    auto leaving = std::make_unique<TReceiver>();
    std::thread([&, kept = staying.mailbox(), dropped = leaving->mailbox()] {
        kept.post([&] {
            ASSERT_TRUE(waitUntil([&] { return ran.size() == 2; }));
            ran.push_back(3);
        });
        kept.post([&] { ran.push_back(1); });
        dropped.post([&] { ran.push_back(-1); });
        kept.post([&] { ran.push_back(2); });
    }).join();
    leaving.reset();

    ASSERT_TRUE(waitUntil([&] { return ran.size() >= 3; }));
    EXPECT_THAT(ran, testing::ElementsAre(1, 2, 3));
}

TEST(Thread, APauseEndsAsSoonAsTheThreadIsAskedToEnd)
{
    struct Pausing : TThread {
        void Execute() override
        {
            pausing = true;
            Pause(std::chrono::hours(1));
        }
        std::atomic<bool> pausing = false;
    };
    bool ended = false;
    const auto thread = std::make_shared<Pausing>();
    thread->OnTerminate = [&] { ended = true; };
    thread->Resume();
    ASSERT_TRUE(waitUntil([&] { return thread->pausing.load(); }));
    thread->Terminate();
    EXPECT_TRUE(waitUntil([&] { return ended; }));
}
