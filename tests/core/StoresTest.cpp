#include "core/BCGatewayManager.h"
#include "core/accounts/BCAccountManager.h"
#include "core/contacts/BCContactManager.h"
#include "core/settings/BCSettings.h"
#include "platform/system/Files.h"
#include "tests/support/CoreTest.h"
#include "tests/support/Unreadable.h"

using testing::ElementsAre;
using testing::Key;

namespace {

class Accounts : public CoreTest {
protected:
    const Ref<IGateway> gateway = TBCGatewayManager::getInstance().loadGateway(SCRIPTED_GATEWAY);
};

using Contacts = CoreTest;

} // namespace

TEST_F(Accounts, ThoseThatCannotBeReadAreReportedAndSurviveASave)
{
    store("accounts.ini", "half written");
    store("accounts.ini~", "[default]\nx=1\n[Home]\ngateway=r&d GATEWAY\nown=1\n[Lost]\ngateway=Gone\n"
                           "[Bad]\ngateway=R&D gateway\n[Worse]\ngateway=R&D gateway\n[Old]\ngateway=R&D gateway\n"
                           "[Cut\rshort]\ngateway=R&D gateway\n");
    gatewayScript().on("Bad.loadSettings", [] { throw Exception("No password"); });
    gatewayScript().on("Worse.loadSettings", [] { throw 42; });
    TBCAccountManager manager;
    EXPECT_THAT(manager.getAccounts(), ElementsAre(Key("Home"), Key("Old")));
    EXPECT_THAT(manager.erroneousAccounts(),
                ElementsAre(testing::FieldsAre("Lost", "Unknown gateway in account definition [gateway: 'Gone', "
                                                       "account: 'Lost']"),
                            testing::FieldsAre("Bad", "No password"), testing::FieldsAre("Worse", "Unknown error."),
                            testing::FieldsAre("Cut\rshort", "The name of the account cannot be stored.")));

    const auto renamed = manager.getAccount("Old");
    renamed->setName("Between");
    renamed->setName("Default");
    manager.saveAccounts();
    EXPECT_EQ(stored("accounts.ini").replace("\r\n", "|"),
              "[Home]|gateway=R&D gateway|own=1|[Lost]|gateway=Gone|[Bad]|gateway=R&D gateway|"
              "[Worse]|gateway=R&D gateway|[Cut\rshort]|gateway=R&D gateway|[Default]|gateway=R&D gateway|");
    EXPECT_EQ(stored("accounts.ini~"), "(none)");
    EXPECT_THAT(TBCAccountManager().getAccounts(), ElementsAre(Key("Default"), Key("Home")));
}

TEST_F(Accounts, NoSaveWritesThroughALinkOfTheFileOrOfItsBackup)
{
    const struct {
        const char* name;
        const char* before;
        const char* saved;
        std::function<void(const std::function<void()>& beforeSaving)> save;
    } cases[] = {
        {"accounts.ini", "[a]\ngateway=R&D gateway\n", "[a]\r\ngateway=R&D gateway\r\n",
         [](const auto& beforeSaving) {
             const TBCAccountManager accounts;
             beforeSaving();
             accounts.saveAccounts();
         }},
        {"contacts.ini", "[Ann]\nnumber=1\n", "[Ann]\r\nnumber=1\r\n",
         [](const auto& beforeSaving) {
             const TBCContactManager book;
             beforeSaving();
             book.saveContacts();
         }},
        {"settings.ini", "[proxy]\nport=1\n", "[proxy]\r\nport=2\r\n",
         [](const auto& beforeSaving) {
             beforeSaving();
             TBCSettings().setProxyPort(2);
         }},
    };
    for (const auto& c : cases) {
        const QString file = settingsDir() + c.name, backup = file + u'~';
        const QString victim = Sandbox::path("victim"), backupVictim = Sandbox::path("backup victim");
        writeFile(victim, c.before);
        writeFile(backupVictim, "untouched");
        deleteFile(file);
        ASSERT_TRUE(QFile::link(victim, file));
        // Planted once the file has been read, so that it is not taken for the backup of a save that was cut short.
        c.save([&] { ASSERT_TRUE(QFile::link(backupVictim, backup)); });

        EXPECT_EQ(readFile(victim), c.before) << c.name;
        EXPECT_EQ(readFile(backupVictim), "untouched") << c.name;
        EXPECT_FALSE(QFileInfo(file).isSymLink()) << c.name;
        EXPECT_EQ(stored(c.name), c.saved);
        deleteFile(backup);
    }
}

TEST_F(Accounts, UniqueNamesAreFreeAndStorable)
{
    store("accounts.ini", "[home]\ngateway=R&D gateway\n[HOME{1}]\ngateway=Gone\n");
    const TBCAccountManager manager;
    const std::pair<const char*, const char*> cases[] = {
        {"Home]", "Home{2}"}, {"default", "default{1}"}, {"Default", "Default"},
        {" a\r\nb ", "ab"},   {"]", "R&D gateway"},
    };
    for (const auto& [wish, name] : cases)
        EXPECT_EQ(manager.makeUniqueName(gateway->createAccount(), wish), name);
    for (const char* wish : {"home", ""})
        EXPECT_EQ(manager.makeUniqueName(manager.getAccount("home"), wish), "home");
}

TEST_F(Accounts, ARenameMovesOnlyTheAccountThatIsRenamed)
{
    storeAccounts({"a", "b"});
    TBCAccountManager manager;
    const auto first = manager.getAccount("a"), second = manager.getAccount("b");
    // The second takes the first's name and place; the first, still observed, then leaves that name.
    second->setName("a");
    first->setName("c");
    EXPECT_THAT(manager.getAccounts(), ElementsAre(Key("a")));
    EXPECT_EQ(manager.getAccount("a"), second);
}

TEST_F(Accounts, ARenameInAnotherThreadIsFiledOnTheMainThread)
{
    storeAccounts({"a"});
    TBCAccountManager manager;
    const auto account = manager.getAccount("a");
    std::thread([&] { account->setName("b"); }).join();
    EXPECT_THAT(manager.getAccounts(), ElementsAre(Key("a")));
    EXPECT_TRUE(waitUntil([&] { return manager.getAccount("b") == account; }));
    EXPECT_THAT(manager.getAccounts(), ElementsAre(Key("b")));
}

TEST_F(Accounts, TheActiveOneIsFoundByItsExactName)
{
    storeAccounts({"'Home'"});
    TBCSettings& settings = TBCSettings::getInstance();
    const auto home = TBCAccountManager::getInstance().getAccount("'Home'");
    settings.setLastActiveAccount(home);
    EXPECT_EQ(settings.getLastActiveAccount(), home);
    setOption("general", "lastActiveAccount", "\"'home'\"");
    EXPECT_FALSE(settings.getLastActiveAccount());
}

TEST_F(Contacts, AreFoundByNameBeforeNumber)
{
    store("contacts.ini", "[Ann]\nnumber=0790000001\n[0790000001]\nnumber=0790000002\n[Zo\xEB]\n");
    TBCContactManager book;
    EXPECT_EQ(book.findContact("0790000001")->getNumber(), "0790000002");
    EXPECT_EQ(book.findContact("ZOË")->getName(), "Zoë");
    EXPECT_FALSE(book.findContact(" 0790000002"));
    EXPECT_EQ(book.makeUniqueName(makeRef<TBCContact>(), " aN]n\n"), "aNn{1}");
    EXPECT_EQ(book.makeUniqueName(book.findContact("ann"), "Ann"), "Ann");

    book.addContact(makeRef<TBCContact>("ANN", "0790000003"));
    EXPECT_EQ(book.getContacts().size(), 3u);
    EXPECT_TRUE(book.isValidNumber("0790000003"));
    for (const char* number : {"079000000", "07900000033", "079000000x"})
        EXPECT_FALSE(book.isValidNumber(number)) << number;
}

TEST_F(Contacts, TheListLayoutIsReadUpToAGapAndSavedAsSections)
{
    store("contacts.ini", "[contacts]\ncontact_0_name=Contacts\ncontact_0_nr=1\ncontact_1_name=a]b\ncontact_2_name=\n"
                          "contact_2_nr=3\ncontact_4_name=beyond\n");
    TBCContactManager().saveContacts();
    EXPECT_EQ(stored("contacts.ini").replace("\r\n", "|"), "[3]|number=3|[ab]|number=|[Contacts]|number=1|");
    EXPECT_EQ(TBCContactManager().getContacts().size(), 3u);
}

TEST_F(Contacts, ADamagedFileCanBeSavedAgain)
{
    // The first name is cleaned into the second's, which it must not take.
    static constexpr char damaged[] = "[a\rb]\nnumber=2\r3\0\n[ab]\nnumber=1\n[\0]\nnumber=4\n[Zo\xEB]\nnumber=5";
    store("contacts.ini", QByteArray(damaged, sizeof damaged - 1));
    TBCContactManager().saveContacts();
    EXPECT_EQ(stored("contacts.ini").replace("\r\n", "|"),
              "[4]|number=4|[ab]|number=1|[ab{1}]|number=23|[Zoë]|number=5|");
}

TEST_F(Contacts, SectionsOfOneNameKeepTheirNumbersUnderNamesOfTheirOwn)
{
    const std::pair<const char*, const char*> cases[] = {
        {"[Bob]\nnumber=1\n[Bob]\nnumber=2\n", "[Bob]|number=1|[Bob{1}]|number=2|"},
        {"[Ann]\nnumber=1\n[ANN]\nnumber=2\n", "[Ann]|number=1|[ANN{1}]|number=2|"},
        {"[Bob]\nnumber=1\n[bob]\nnumber=2\n[BOB]\nnumber=3\n", "[Bob]|number=1|[bob{1}]|number=2|[BOB{2}]|number=3|"},
        {"[Ann]\nnumber=1\n[ann]\nnumber=2\n[Ann{1}]\nnumber=3\n",
         "[Ann]|number=1|[Ann{1}]|number=3|[ann{2}]|number=2|"},
    };
    for (const auto& [content, saved] : cases) {
        store("contacts.ini", content);
        TBCContactManager().saveContacts();
        EXPECT_EQ(stored("contacts.ini").replace("\r\n", "|"), saved) << content;
        const QByteArray first = stored("contacts.ini");
        TBCContactManager().saveContacts();
        EXPECT_EQ(stored("contacts.ini"), first) << content;
    }
}

TEST_F(Contacts, AFileThatCannotBeReadYieldsNoStoreThatCouldWriteOverIt)
{
    const QStringList names{"contacts.ini", "accounts.ini"};
    const auto neitherStoreIsMade = [](const std::string& reason) {
        EXPECT_THAT([] { TBCContactManager::getInstance(); }, raises(".ini\": " + reason));
        EXPECT_THAT([] { TBCAccountManager::getInstance(); }, raises(".ini\": " + reason));
    };
    for (const QString& name : names)
        createFolder(settingsDir() + name);
    neitherStoreIsMade("Is a directory");
    EXPECT_TRUE(folderExists(settingsDir() + names[0]) && folderExists(settingsDir() + names[1]));

    const QByteArray content = "[Ann]\r\nnumber=0790000001\r\ngateway=R&D gateway\r\n";
    for (const QString& name : names) {
        QDir().rmdir(settingsDir() + name);
        store(name, content);
    }
    {
        const Unreadable contacts(settingsDir() + names[0]), accounts(settingsDir() + names[1]);
        neitherStoreIsMade("Permission denied");
    }
    for (const QString& name : names)
        EXPECT_EQ(stored(name), content) << qPrintable(name);
}
