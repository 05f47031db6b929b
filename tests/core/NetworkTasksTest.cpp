#include "core/BCThreadManager.h"
#include "core/network/BCSuffixManager.h"
#include "core/settings/BCSettings.h"
#include "tests/support/CoreTest.h"
#include "tests/support/HeldAnswer.h"
#include "tests/support/WebServer.h"

#include <QElapsedTimer>

namespace {

class NetworkTasks : public CoreTest {
protected:
    NetworkTasks() { setOption("development", "updateurl", server.url()); }

    /// Runs a check to its end and returns all that it reported.
    static QString check(bool cancelled = false)
    {
        QStringList log;
        bool ended = false;
        const auto thread = TBCThreadManager::getInstance().createUpdateThread(true);
        thread->OnStatus = [&](const QString& text) { log.append(text); };
        thread->OnUpdateFound = [&](const QString& from, const QString& to) { log.append(from + " -> " + to); };
        thread->OnTerminate = [&] { ended = true; };
        if (cancelled)
            thread->Terminate();
        QElapsedTimer clock;
        clock.start();
        thread->Resume();
        EXPECT_TRUE(waitUntil([&] { return ended; }));
        EXPECT_EQ(clock.elapsed() >= 2000, !cancelled);
        return log.join(u'|') + (thread->failed() ? "failed" : "");
    }

    WebServer server;
};

} // namespace

TEST(UpdateCheck, ComparesVersionsNumberByNumber)
{
    const struct {
        const char* installed;
        const char* published;
        bool older;
    } cases[] = {
        {"2.2.1.6", "2.2.1.7", true}, {"2.2.1.6", "2.2.1.6", false}, {"2.3", "2.2.9.9", false}, {"2.9", "2.10", true},
        {"", "0.0.0.1", true},        {"2.0", "2.1b", false},        {"1", "1.0.0.1.1", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isOlderVersion(parseVersion(c.installed), parseVersion(c.published)), c.older) << c.published;
    EXPECT_THROW(parseVersion("1.99999999999"), Exception);
}

TEST_F(NetworkTasks, ANewerVersionIsReportedUnlessTheCheckWasCancelled)
{
    server.serve("/version.txt", "2.2.1.7\r\n");
    EXPECT_EQ(check(), "Checking for updates...|Found update: 2.2.1.7|2.2.1.6 -> 2.2.1.7|");
    EXPECT_EQ(check(true), "Checking for updates...|");
}

TEST_F(NetworkTasks, AFailedCheckIsSilentButRemembered)
{
    EXPECT_EQ(check(), "Checking for updates...|failed");
}

TEST_F(NetworkTasks, ACheckCancelledWhileTheServerIsSilentEndsAtOnce)
{
    const HeldAnswer silence(server, "/version.txt", "9.0.0.0");
    bool ended = false;
    const auto thread = TBCThreadManager::getInstance().createUpdateThread(true);
    thread->OnTerminate = [&] { ended = true; };
    thread->Resume();
    ASSERT_TRUE(waitUntil([&] { return silence.asked(); }));

    QElapsedTimer clock;
    clock.start();
    thread->Terminate();
    EXPECT_TRUE(waitUntil([&] { return ended; }));
    // Neither the server's ten seconds nor the closing two.
    EXPECT_LT(clock.elapsed(), 1500);
}

TEST_F(NetworkTasks, TheDownloadedSuffixStandsInForTheBuiltInOneOnly)
{
    server.serve("/suffix.txt", "Grüße\\Nvon uns\r\n\n");
    TBCSettings& settings = TBCSettings::getInstance();
    ASSERT_TRUE(waitUntil([&] { return settings.getSuffix() != defaultSuffix(); }));
    EXPECT_EQ(settings.getSuffix(), "Grüße\rvon uns\r");
    for (const char* own : {"mine", ""}) {
        settings.setSmsSuffix(own);
        EXPECT_EQ(settings.getSuffix(), own);
    }
}

TEST_F(NetworkTasks, ASuffixThatIsNoUtf8IsDropped)
{
    server.serve("/suffix.txt", "Gr\xFC\xDF");
    bool ended = false;
    const auto thread = TBCThreadManager::getInstance().createSuffixLoadThread(true);
    thread->OnTerminate = [&] { ended = true; };
    thread->Resume();
    ASSERT_TRUE(waitUntil([&] { return ended; }));
    EXPECT_EQ(TBCSuffixManager::getInstance().getDefaultSuffix(), defaultSuffix());
}
