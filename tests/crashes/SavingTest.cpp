#include "core/BCGatewayManager.h"
#include "core/accounts/BCAccountManager.h"
#include "core/contacts/BCContactManager.h"
#include "core/settings/BCSettings.h"
#include "core/settings/BackedUpFile.h"
#include "platform/system/Files.h"
#include "tests/crashes/FileFaults.h"
#include "tests/support/CoreTest.h"

#include <sys/wait.h>
#include <unistd.h>

namespace {

enum Outcome { Killed, Raised, SavedDespiteFault, SavedUntouched };

Outcome saveInAChild(const std::function<void()>& save, FileFault fault, int operation)
{
    const pid_t child = fork();
    if (child == 0) {
        injectFileFault(fault, operation);
        try {
            save();
        } catch (const Exception&) {
            _exit(Raised);
        }
        _exit(fileFaultHasStruck() ? SavedDespiteFault : SavedUntouched);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) ? Killed : Outcome(WEXITSTATUS(status));
}

class Saving : public CoreTest {
protected:
    /// Strikes each file operation of the save in turn, and looks at what the next start would read.
    static void expectWholeContent(const QString& name, const QByteArray& before, const QByteArray& after,
                                   const std::function<void()>& save)
    {
        for (const FileFault fault : {FileFault::Kill, FileFault::Fail}) {
            int operation = 0;
            for (Outcome outcome = Killed; outcome != SavedUntouched;) {
                ASSERT_LT(operation, 30) << "The save never gets through";
                store(name, before);
                outcome = saveInAChild(save, fault, ++operation);
                const QByteArray found = readRecovered(settingsDir() + name).content();
                if (outcome == Killed)
                    EXPECT_THAT(found, testing::AnyOf(before, after)) << "operation " << operation;
                else
                    EXPECT_EQ(found, outcome == Raised ? before : after) << "operation " << operation;
            }
            EXPECT_GT(operation, 5);
            // The save that went through removed what the ones that were cut short had left.
            EXPECT_EQ(listFolder(settingsDir()).filter(".new-"), QStringList());
        }
    }
};

} // namespace

TEST_F(Saving, TheAddressBookIsOldOrNewWhateverGoesWrong)
{
    expectWholeContent("contacts.ini", "[Ann]\r\nnumber=1\r\n", "[Ann]\r\nnumber=1\r\n[Bo]\r\nnumber=2\r\n", [] {
        TBCContactManager book;
        book.addContact(makeRef<TBCContact>("Bo", "2"));
        book.saveContacts();
    });
}

TEST_F(Saving, TheAccountsAreOldOrNewWhateverGoesWrong)
{
    expectWholeContent("accounts.ini", "[a]\r\ngateway=R&D gateway\r\n", "[b]\r\ngateway=R&D gateway\r\n", [] {
        // In the child, which has singletons of its own.
        TBCGatewayManager::getInstance().loadGateway(SCRIPTED_GATEWAY);
        TBCAccountManager accounts;
        accounts.getAccount("a")->setName("b");
        accounts.saveAccounts();
    });
}

TEST_F(Saving, TheOptionsAreOldOrNewWhateverGoesWrong)
{
    expectWholeContent("settings.ini", "[proxy]\r\nport=1\r\n", "[proxy]\r\nport=2\r\n",
                       [] { TBCSettings().setProxyPort(2); });
}
