#include "core/accounts/BCAccountLoadManager.h"

#include "core/BCGatewayManager.h"
#include "core/BCThreadManager.h"
#include "core/accounts/BCAccountManager.h"
#include "platform/system/MainThread.h"
#include "tests/support/CoreTest.h"

namespace {

class AccountLoading : public CoreTest {
protected:
    AccountLoading()
    {
        storeAccounts({"a"});
        account = TBCAccountManager::getInstance().getAccount("a");
        const auto note = [this, mailbox = m_receiver.mailbox()](const QString& text) {
            mailbox.post([this, text] { heard += text; });
        };
        manager.addObserver(std::make_shared<TBCAccountLoadObserver>());
        manager.addObserver(std::make_shared<TBCAccountLoadObserver>(TBCAccountLoadObserver{
            [note](const auto&, TBCAccountLoadState state) { note(QString::number(state)); },
            [note](const auto&, const Exception& error) { note(u'<' + error.message() + u'>'); }}));
    }

    /// Everything heard since the last call, once the last of it is `last`.
    QString heardUpTo(char last)
    {
        EXPECT_TRUE(waitUntil([&] { return heard.endsWith(last); }));
        return std::exchange(heard, {});
    }

    void startLoadThatWaitsFor(const QString& call, bool thenRaises)
    {
        script.on("load", [=, this] {
            script.await(call);
            if (thenRaises)
                throw Exception("stopped");
        });
        manager.loadAllAccounts();
        script.await("load");
    }

    GatewayScript& script = gatewayScript();
    TBCAccountLoadManager& manager = TBCAccountLoadManager::getInstance();
    const Ref<IGateway> gateway = TBCGatewayManager::getInstance().loadGateway(SCRIPTED_GATEWAY);
    Ref<IAccount> account;
    QString heard;

private:
    TReceiver m_receiver;
};

class AbortedLoad : public AccountLoading, public testing::WithParamInterface<bool> {};

} // namespace

TEST_F(AccountLoading, AFailedOrUnloadedAccountIsLoadedAgainAndALoadedOneIsNot)
{
    script.on("load", [] { throw 42; });
    manager.loadAllAccounts();
    EXPECT_EQ(heardUpTo('5'), "1<Unknown error.>5");

    script.on("load", {});
    manager.loadAllAccounts();
    EXPECT_EQ(heardUpTo('2'), "12");
    manager.loadAllAccounts();
    manager.unloadAccount(account);
    manager.loadAllAccounts();
    EXPECT_EQ(heardUpTo('2'), "412");
    EXPECT_EQ(script.count("load"), 2);
    EXPECT_THAT(manager.getAccountsInState(alsLoaded), testing::ElementsAre(account));
}

TEST_P(AbortedLoad, EndsAsAbortedWithoutAnError)
{
    startLoadThatWaitsFor("abortLoading", GetParam());
    manager.loadAllAccounts();
    manager.unloadAccount(account);
    EXPECT_EQ(heardUpTo('4'), "134");
    EXPECT_EQ(script.count("load"), 1);
}

INSTANTIATE_TEST_SUITE_P(ReturningOrRaising, AbortedLoad, testing::Bool());

TEST_F(AccountLoading, AnOvertakenThreadNoLongerCounts)
{
    startLoadThatWaitsFor("release", true);
    manager.unloadAccount(account);
    script.on("load", {});
    manager.loadAllAccounts();
    EXPECT_EQ(heardUpTo('2'), "1312");
    script.called("release");
    TBCThreadManager::getInstance().terminateAll();
    EXPECT_EQ(manager.getLoader(account)->getState(), alsLoaded);
}

TEST_F(AccountLoading, ANewAccountUnderAnOldNameGetsALoaderOfItsOwn)
{
    manager.loadAllAccounts();
    heardUpTo('2');
    const auto successor = gateway->createAccount();
    successor->setName("a");
    TBCAccountManager::getInstance().addAccount(successor);
    manager.loadAllAccounts();
    EXPECT_EQ(heardUpTo('2'), "12");
    EXPECT_TRUE(successor->isLoaded());
}

TEST_F(AccountLoading, AfterARenameDuringALoadTheLastWordIsTheRealState)
{
    startLoadThatWaitsFor("release", false);
    account->setName("b");
    script.on("load", {});
    manager.loadAllAccounts();
    EXPECT_EQ(heardUpTo('2'), "13012");

    // The first load ends only now, and its thread reports to the loader under the old name.
    script.called("release");
    TBCThreadManager::getInstance().terminateAll();
    manager.notifyError(account, Exception("end"));
    EXPECT_EQ(heardUpTo('>'), "<end>");
    EXPECT_EQ(manager.getLoader(account)->getState(), alsLoaded);
}

TEST_F(AccountLoading, AGatewayThatThrowsCostsOnlyItsOwnAccount)
{
    const auto other = gateway->createAccount();
    other->setName("b");
    TBCAccountManager::getInstance().addAccount(other);
    script.on("a.isLoaded", [] { throw Exception("No state"); });
    manager.loadAllAccounts();
    ASSERT_TRUE(waitUntil([&] { return manager.getAccountsInState(alsLoading).isEmpty() && heard.contains('>'); }));
    EXPECT_TRUE(heard.contains("<No state>"));
    EXPECT_THAT(manager.getAccountsInState(alsFailed), testing::ElementsAre(account));
    EXPECT_THAT(manager.getAccountsInState(alsLoaded), testing::ElementsAre(other));

    // Renamed while it loads, so that its old loader is cancelled, with an abort that fails.
    script.on("a.isLoaded", {});
    startLoadThatWaitsFor("release", false);
    script.on("abortLoading", [] { throw Exception("No abort"); });
    account->setName("c");
    manager.loadAllAccounts();
    script.called("release");
    ASSERT_TRUE(waitUntil([&] { return manager.getAccountsInState(alsLoading).isEmpty(); }));
    EXPECT_EQ(manager.getLoader(account)->getState(), alsLoaded);
}

TEST_F(AccountLoading, TheEndOfTheProgramHandlesEventsWhileItWaitsAndALateErrorIsAnAbort)
{
    startLoadThatWaitsFor("release", true);
    postToMainThread([this] { script.called("release"); });
    TBCThreadManager::getInstance().terminateAll();
    EXPECT_FALSE(account->isLoading());
    EXPECT_EQ(heardUpTo('4'), "14");
}
