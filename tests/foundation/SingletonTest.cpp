#include "foundation/KPMappedMemoryObject.h"
#include "platform/system/Exception.h"
#include "platform/system/Module.h"
#include "tests/modules/SharedCounter.h"
#include "tests/support/Printers.h"

#include <QDeadlineTimer>

#include <atomic>
#include <future>
#include <thread>

using namespace std::chrono_literals;

namespace {

struct FailsOnce : TKPSingleton {
    static FailsOnce& getInstance() { return TKPSingleton::getInstance<FailsOnce>(); }
    static inline std::atomic<int> attempts = 0;

    FailsOnce()
    {
        const int attempt = ++attempts;
        if (attempt == 1)
            throw Exception("not yet");
        // Time for any other thread that got this far to begin a construction of its own.
        for (const QDeadlineTimer pause(200ms); !pause.hasExpired() && attempts == attempt;)
            std::this_thread::yield();
    }
};

} // namespace

TEST(Singleton, AModuleGetsTheProgramsInstance)
{
    SharedCounter::getInstance().value = 41;
    const TModule module(SINGLETON_MODULE);
    EXPECT_EQ(module.find<int()>("countInModule")(), 42);
    EXPECT_EQ(SharedCounter::getInstance().value, 42);
}

TEST(Singleton, AFailedConstructionIsTriedAgainOnceByAllThreadsTogether)
{
    EXPECT_THROW(FailsOnce::getInstance(), Exception);
    std::vector<std::future<FailsOnce*>> askers(8);
    for (auto& asker : askers)
        asker = std::async(std::launch::async, [] { return &FailsOnce::getInstance(); });
    for (auto& asker : askers)
        EXPECT_EQ(asker.get(), &FailsOnce::getInstance());
    EXPECT_EQ(FailsOnce::attempts, 2);
}

TEST(Singleton, ANameKeepsItsFirstInstanceUntilThatIsUnregistered)
{
    TKPMMOFactory& factory = TKPMMOFactory::getFactory();
    auto* first = new TObject;
    TObject second;
    factory.registerInstance("name", first, true);
    EXPECT_THAT([&] { factory.registerInstance("name", &second, false); },
                testing::ThrowsMessage<Exception>("This instance is already stored in the memory"));
    EXPECT_EQ(factory.lookup("name"), first);
    EXPECT_EQ(factory.lookup("Name"), nullptr);

    factory.unregisterInstance("name");
    factory.unregisterInstance("name");
    EXPECT_EQ(factory.lookup("name"), nullptr);
}

TEST(NamedLock, HoldsOtherThreadsBackUntilItsLastReferenceGoes)
{
    const auto enter = [](const char* name) {
        return std::async(std::launch::async, [name] { const auto lock = TKPCriticalClass::getLock(name); });
    };
    auto outer = TKPCriticalClass::getLock("a");
    TKPCriticalClass::getLock("a").reset();

    const auto blocked = enter("a");
    EXPECT_EQ(enter("A").wait_for(20s), std::future_status::ready);
    EXPECT_EQ(blocked.wait_for(50ms), std::future_status::timeout);
    outer.reset();
    EXPECT_EQ(blocked.wait_for(20s), std::future_status::ready);
}
