#include "core/BCGatewayManager.h"

#include "core/contacts/BCContact.h"
#include "core/settings/BCConstants.h"
#include "platform/system/Files.h"
#include "platform/system/IniFile.h"
#include "tests/support/CoreTest.h"

#include <QDir>

using testing::ElementsAre;

namespace {

bool isMapped(const char* library)
{
    return readFile("/proc/self/maps")->contains(library);
}

class Gateways : public CoreTest {
protected:
    TBCGatewayManager manager;
};

class Outbox : public Gateways {
protected:
    Ref<IAccount> account(const QByteArray& settings)
    {
        Ref<IAccount> made = gateway->createAccount();
        made->setName("box");
        made->loadSettings(TIniFile("accounts.ini", "[box]\n" + settings));
        return made;
    }

    const Ref<IGateway> gateway = manager.loadGateway(OUTBOX_GATEWAY);
    const TContactSet two{makeRef<TBCContact>("Ann", "0790000001"), makeRef<TBCContact>("Bo", "../x")};
};

} // namespace

TEST_F(Gateways, AreFoundByNameWithTheirVersions)
{
    const auto outbox = manager.loadGateway(OUTBOX_GATEWAY);
    const auto scripted = manager.loadGateway(SCRIPTED_GATEWAY);
    EXPECT_THAT(manager.getGateways(), ElementsAre(testing::Key("Local outbox"), testing::Key("R&D gateway")));
    EXPECT_EQ(manager.getGatewayByName("LOCAL OUTBOX"), outbox);
    EXPECT_FALSE(manager.getGatewayByName("Local"));

    TKPFileVersion version;
    manager.getGatewayFileVersion(outbox, version);
    manager.getGatewayFileVersion({}, version);
    EXPECT_EQ(version, (TKPFileVersion{1, 0, 0, 0}));
    manager.getGatewayFileVersion(scripted, version);
    EXPECT_EQ(version, TKPFileVersion());
}

TEST_F(Gateways, AFailedLoadSaysWhyAndLeavesNothingBehind)
{
    const QString cut = Sandbox::path("cut.dll"), text = Sandbox::path("text.dll");
    writeFile(cut, readFile(OUTBOX_GATEWAY)->first(9000));
    writeFile(text, "[gateway]\r\n");
    const std::pair<QString, QString> files[] = {
        {"/no.dll", "/no.dll: cannot open"}, {cut, "The file is incomplete."}, {text, text + ": file too short"}};
    for (const auto& [path, reason] : files) {
        EXPECT_THAT([&] { manager.loadGateway(path); },
                    raises(("The gateway ['" + path + "'] could not have been loaded\r\n" + reason).toStdString()));
    }
    EXPECT_THAT([&] { manager.loadGateway(NO_EXPORT_GATEWAY); }, raises("Invalid gateway ['" NO_EXPORT_GATEWAY "']"));
    gatewayScript().yieldsGateway = false;
    EXPECT_THAT([&] { manager.loadGateway(SCRIPTED_GATEWAY); }, raises("Invalid gateway"));
    gatewayScript().on("getGateway", [] { throw Exception("No licence"); });
    EXPECT_THAT([&] { manager.loadGateway(SCRIPTED_GATEWAY); }, raises("No licence"));
    gatewayScript().yieldsGateway = true;
    gatewayScript().on("getGateway", {});
    gatewayScript().on("getName", [] { throw Exception("Nameless"); });
    EXPECT_THAT([&] { manager.loadGateway(SCRIPTED_GATEWAY); }, raises("Nameless"));

    EXPECT_TRUE(manager.getGateways().empty());
    EXPECT_FALSE(isMapped(NO_EXPORT_GATEWAY));
    EXPECT_FALSE(isMapped(SCRIPTED_GATEWAY));
}

TEST_F(Gateways, UnloadingClosesTheLibraryOnlyIfNoneOfItsObjectsLives)
{
    manager.loadGateway(SCRIPTED_GATEWAY);
    manager.unloadGateway(QString(SCRIPTED_GATEWAY).toUpper());
    EXPECT_FALSE(isMapped(SCRIPTED_GATEWAY));
    EXPECT_THAT([&] { manager.unloadGateway(SCRIPTED_GATEWAY); }, raises("I do not have this dll in my list!"));

    const auto account = manager.loadGateway(SCRIPTED_GATEWAY)->createAccount();
    manager.unloadGateway(SCRIPTED_GATEWAY);
    EXPECT_EQ(account->getFreeSmsCount(), 7);
}

TEST_F(Outbox, WritesAFileForEachRecipientAndAsksBeyondTheAllowance)
{
    const auto box = account("allowance=3");
    const QString folder = settingsDir() + "outbox/";
    box->load();
    QList<int> percentages;
    gateway->setProgressCallback([&](const QString&, int percent) { percentages.append(percent); });
    box->sendSms("Grüße\r\nA", two);

    QByteArrayList files;
    for (const QString& name : listFolder(folder))
        files.append(*readFile(folder + name));
    EXPECT_THAT(files, testing::UnorderedElementsAre("To: 0790000001\n\nGrüße\r\nA", "To: ../x\n\nGrüße\r\nA"));
    EXPECT_THAT(percentages, ElementsAre(0, 50, 100));
    EXPECT_EQ(box->getFreeSmsCount(), 1);

    gateway->setMessageDialogCallback([](auto&&...) { return mrNo; });
    EXPECT_THROW(box->sendSms("more", two), Exception);
    EXPECT_TRUE(gateway->wasAborted());

    gateway->setMessageDialogCallback([](auto&&...) { return mrYes; });
    gateway->setProgressCallback([&](const QString&, int percent) { percent ? box->abortSending() : void(); });
    EXPECT_THROW(box->sendSms("more", two), Exception);
    EXPECT_EQ(listFolder(folder).size(), 3);
}

TEST_F(Outbox, ASendOfExactlyTheAllowanceAsksNothingAndTheFreeCountStopsAtNone)
{
    const auto box = account("allowance=2");
    box->load();
    int questions = 0;
    gateway->setMessageDialogCallback([&](auto&&...) { return ++questions, mrYes; });
    box->sendSms("within", two);
    EXPECT_EQ(questions, 0);
    EXPECT_EQ(box->getFreeSmsCount(), 0);
    box->sendSms("beyond", two);
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(box->getFreeSmsCount(), 0);
}

TEST_F(Outbox, SplitsByCharactersAndFailsToLoadWithTheReason)
{
    QDir::setCurrent(Sandbox::path());
    const std::pair<const char*, const char*> cases[] = {
        {"/dev/null/box", "Could not create the folder \"/dev/null/box\": "},
        {"box", "Could not use the folder \"box\": it is not a full path."},
        {"", "Could not use the folder \"\": it is not a full path."},
    };
    for (const auto& [folder, message] : cases) {
        const auto box = account(QByteArray("folder=") + folder);
        EXPECT_THAT([&] { box->load(); }, raises(message));
        EXPECT_FALSE(box->isLoaded()) << folder;
    }
    EXPECT_FALSE(QDir().exists("box"));

    const auto box = account({});
    TStringArray parts;
    box->splitSms(QString(159, u'a') + "😀b", parts);
    EXPECT_THAT(parts, ElementsAre(QString(159, u'a') + "😀", "b"));
    box->splitLongSms(QString(460, u'a'), parts);
    EXPECT_THAT(parts, ElementsAre(QString(459, u'a'), "a"));
}
