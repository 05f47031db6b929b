#include "controls/buttons/UiBitBtn.h"
#include "controls/edits/UiRichEdit.h"
#include "core/BCThreadManager.h"
#include "core/contacts/BCContactManager.h"
#include "core/network/BCSuffixManager.h"
#include "core/settings/BCConstants.h"
#include "core/settings/BCSettings.h"
#include "platform/system/Files.h"
#include "platform/system/Process.h"
#include "platform/system/SystemFacts.h"
#include "tests/support/EndlessAnswer.h"
#include "tests/support/HeldAnswer.h"
#include "tests/support/WebServer.h"
#include "tests/windows/ProgramTest.h"
#include "windows/Program.h"
#include "windows/update/UVCNewVersion.h"

#include <QTextBlock>

#include <unistd.h>

using Failures = ProgramTest;
using namespace std::chrono_literals;

namespace {

/// How much more memory the process held at its most, while the action ran, than before it, in MiB.
qint64 memoryGrowthOf(const std::function<void()>& action)
{
    const auto kibibytes = [](const QByteArray& field) {
        QFile status("/proc/self/status");
        EXPECT_TRUE(status.open(QIODevice::ReadOnly));
        const QByteArray content = status.readAll();
        const qsizetype at = content.indexOf(field + ':');
        EXPECT_GE(at, 0) << field.constData();
        return content.mid(at + field.size() + 1).trimmed().split(' ').first().toLongLong();
    };
    QFile peak("/proc/self/clear_refs");
    EXPECT_TRUE(peak.open(QIODevice::WriteOnly) && peak.write("5") == 1) << "The peak cannot be reset.";
    peak.close();
    const qint64 before = kibibytes("VmRSS");
    action();
    return (kibibytes("VmHWM") - before) / 1024;
}

} // namespace

TEST_F(Failures, ACutGatewayIsReportedAndEndsTheProgram)
{
    writeFile(Sandbox::path("program/gateways/cut.dll"), readFile(OUTBOX_GATEWAY).value().left(9000));
    initializeProgram(Application());
    const QStringList errors = handlerErrorsOf([] { Application().Run(); });
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains("cut.dll'] could not have been loaded"));
    EXPECT_FALSE(window().Visible());
}

TEST_F(Failures, AnAddressBookThatCannotBeReadIsReportedAndTheRestStarts)
{
    storeAccounts({"work"});
    QDir().mkdir(settingsDir() + "contacts.ini");
    EXPECT_TRUE(handlerErrorsOf([&] { start(); }).join("").contains("contacts.ini"));
    EXPECT_TRUE(accountsListed(1));
    QDir().rmdir(settingsDir() + "contacts.ini");
}

TEST_F(Failures, AGatewayThatThrowsFromItsQueriesCostsNoText)
{
    startWith({"work"});
    addRecipient("Bob");
    for (const char* method : {"splitSms", "getFreeSmsCount"})
        gatewayScript().on(method, [] { throw 42; });
    user.expectMessage("The message has been sent.");
    const QStringList errors = handlerErrorsOf([] {
        get<TUiMemo>("msg").SetFocus();
        typeText("a");
        click("btn_send");
    });
    EXPECT_EQ(errors.size(), 2);
    EXPECT_EQ(get<TUiMemo>("msg").Text(), "a");
    EXPECT_TRUE(accountsListed(1));
}

TEST_F(Failures, ASettingsPageThatThrowsKeepsItsEditorOpen)
{
    startWith({"work"});
    gatewayScript().on("saveToAccount", [] { throw Exception("Broken."); });
    user.onNextForm([&](TForm& settings) {
        get<TUiPageControl>("pagecontrol", settings).SetActivePage(&get<TUiTabSheet>("tab_accounts", settings));
        user.onNextForm([](TForm& editor) {
            editor.SelectFirst();
            EXPECT_EQ(handlerErrorsOf([] { pressKey(Qt::Key_Return); }), QStringList{"Broken."});
            EXPECT_EQ(editor.ModalResult(), mrNone);
            editor.Close();
        });
        click("btn_modify", settings);
        settings.Close();
    });
    click("btn_settings");
}

TEST_F(Failures, ClosingTheProgramEndsADownload)
{
    WebServer server(WebServer::Tls);
    server.keepSilent("/index.php");
    setOption("development", "updateurl", server.url());
    initializeProgram(Application());
    auto& updates = Application().TheForm<TVCNewVersion>();
    QTimer::singleShot(0, [&] {
        updates.showUpdate("1", "2");
        QTimer::singleShot(0, [] { window().Close(); });
        click("btn_found_update", updates);
    });
    Application().Run();
    EXPECT_FALSE(updates.Visible());
}

TEST_F(Failures, AMigrationThatWouldOverwriteSettingsEndsTheStart)
{
    writeFile(Sandbox::path("program/settings.ini"), "[general]\r\n");
    const QByteArray current = stored("settings.ini");
    user.onNextForm([](TForm& migration) {
        EXPECT_TRUE(waitUntil([&] { return get<TUiButton>("btn_close", migration).Visible(); }));
        click("btn_close", migration);
    });
    initializeProgram(Application());
    Application().Run();
    EXPECT_FALSE(window().Visible());
    EXPECT_EQ(stored("settings.ini"), current);
}

TEST_F(Failures, AMigrationIsNotStoppedByAnEmptyFileOrAnEditorsBackup)
{
    // An empty backup in either old folder, beside a file that it would replace at the next read.
    storeAccounts({"work"});
    store("contacts.ini", "[Carl]\r\nnumber=0794444444\r\n");
    writeFile(Sandbox::path("program/contacts.ini~"), "");
    const QString olderFolder = applicationDataFolder() + "/brindleworkshops/Quillpost/";
    forceDirs(olderFolder);
    writeFile(olderFolder + "accounts.ini~", "");
    // Nothing puts a backup of settings.ini back, so one that lies there is not in the way.
    setOption("general", "copysms", "0793333333");
    writeFile(olderFolder + "settings.ini", stored("settings.ini"));
    deleteFile(settingsDir() + "settings.ini");
    const QByteArray editorsBackup = "[general]\r\ncopysms=0790000000\r\n";
    store("settings.ini~", editorsBackup);

    user.onNextForm([](TForm& migration) {
        // A failure would keep it open, and the start waiting.
        auto* failure = new QTimer(&migration);
        QObject::connect(failure, &QTimer::timeout, [&migration] {
            if (get<TUiButton>("btn_close", migration).Visible())
                click("btn_close", migration);
        });
        failure->start(10);
    });
    start();
    EXPECT_TRUE(user.done());
    EXPECT_TRUE(accountsListed(1));
    EXPECT_EQ(get<TUiComboBox>("sel_mobile_nr").Items(), QStringList{"Carl"});
    EXPECT_EQ(TBCSettings::getInstance().getCopySms(), "0793333333");
    EXPECT_EQ(stored("settings.ini~"), editorsBackup);
    EXPECT_FALSE(fileExists(Sandbox::path("program/contacts.ini~")));
    EXPECT_THAT(listFolder(olderFolder), testing::IsEmpty());
}

TEST_F(Failures, AGatewayThatCannotTellAnAbortStillHasItsErrorShown)
{
    startWith({"work"});
    typeText("hello");
    addRecipient("Bob");
    gatewayScript().on("sendSms", [] { throw Exception("No credit."); });
    gatewayScript().on("wasAborted", [] { throw Exception("Unknown."); });
    user.expectMessage("Error while sending the sms:\r\nNo credit.");
    EXPECT_EQ(handlerErrorsOf([] { click("btn_send"); }), QStringList{"Unknown."});
    EXPECT_TRUE(user.done());
    EXPECT_TRUE(get<TUiMemo>("msg").Enabled());
}

TEST_F(Failures, ASettingsPageThatCannotShowTheAccountTakesNoInput)
{
    startWith({"work"});
    gatewayScript().on("loadFromAccount", [] { throw Exception("Broken."); });
    user.onNextForm([&](TForm& settings) {
        get<TUiPageControl>("pagecontrol", settings).SetActivePage(&get<TUiTabSheet>("tab_accounts", settings));
        // Were the editor left open, this would take what it shows.
        QTimer::singleShot(0, [] {
            if (auto* editor = qobject_cast<TForm*>(QApplication::activeModalWidget());
                editor && editor->objectName() == "VCEditAccount")
                click("btn_ok", *editor);
        });
        EXPECT_EQ(handlerErrorsOf([&] { click("btn_modify", settings); }), QStringList{"Broken."});
        EXPECT_EQ(gatewayScript().count("saveToAccount"), 0);
        settings.Close();
    });
    click("btn_settings");
}

TEST_F(Failures, ClosingTheProgramDuringASendAbortsIt)
{
    storeAccounts({"work"});
    store("contacts.ini", "[Bob]\r\nnumber=0792222222\r\n");
    sendsUntilAborted();
    user.onNextForm([](TForm&) { window().Close(); });
    initializeProgram(Application());
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(accountsListed(1));
        get<TUiMemo>("msg").SetText("hello");
        addRecipient("Bob");
        click("btn_send");
    });
    Application().Run();
    EXPECT_EQ(gatewayScript().count("abortSending"), 1);
    EXPECT_FALSE(window().Visible());
    EXPECT_TRUE(stored("contacts.ini").contains("[Bob]"));
}

TEST_F(Failures, AnAbortThatFailsIsReportedAndTheSendStillEnds)
{
    startWith({"work"});
    typeText("hello");
    addRecipient("Bob");
    sendsUntilAborted();
    gatewayScript().on("abortSending", [] { throw Exception("Cannot stop."); });
    user.onNextForm([](TForm& sending) {
        EXPECT_EQ(handlerErrorsOf([&] { pressKey(Qt::Key_Escape); }), QStringList{"Cannot stop."});
        EXPECT_FALSE(get<TUiBitBtn>("btn_abort", sending).Enabled());
    });
    user.expectMessage("User abort!");
    click("btn_send");
    EXPECT_EQ(gatewayScript().count("abortSending"), 1);
    EXPECT_TRUE(get<TUiMemo>("msg").Enabled());
}

TEST_F(Failures, AMigrationThatTheSystemRefusesIsLoggedWithItsInstructions)
{
    systemFacts().majorVersion = 6;
    const QString old = Sandbox::path("program/contacts.ini");
    writeFile(old, "[Carl]\r\nnumber=0794444444\r\n");
    QList<std::pair<QString, bool>> logged;
    user.onNextForm([&](TForm& migration) {
        EXPECT_TRUE(waitUntil([&] { return get<TUiButton>("btn_close", migration).Visible(); }));
        for (QTextBlock line = get<TUiRichEdit>("log", migration).document()->begin(); line.isValid();
             line = line.next())
            logged.append({line.text(), line.begin().fragment().charFormat().foreground().color() == Qt::red});
        click("btn_close", migration);
    });
    initializeProgram(Application());
    Application().Run();

    const QList<std::pair<QString, bool>> expected = {
        {"Moving settings files... failed.", false},
        {"Error:\tAutomatically moving the setting is due to permission limitations not supported for Vista.", true},
        {"\tPlease move the files manually from \"" + executableFolder() + "*.ini\" to \"" + settingsDir() + "\".",
         true},
        {"", false},
        {"\t", false},
        {"Some actions failed. Please correct them and restart the program afterwards.", false},
    };
    EXPECT_EQ(logged, expected);
    EXPECT_TRUE(QFile::exists(old));
}

TEST_F(Failures, ClosingTheProgramDropsTheOfferOfARunningCheck)
{
    WebServer server(WebServer::Tls);
    HeldAnswer newest(server, "/version.txt", "9.0.0.0");
    setOption("development", "updateurl", server.url());
    setOption("general", "update", "1");
    initializeProgram(Application());
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(waitUntil([&] { return newest.asked(); }));
        window().Close();
    });
    Application().Run();
    newest.release();
    TBCThreadManager::getInstance().terminateAll();
    EXPECT_FALSE(Application().TheForm<TVCNewVersion>().Visible());
}

TEST_F(Failures, EndlessTextsAtTheUpdateAddressCostNeitherMemoryNorTimeAtTheEnd)
{
    WebServer server(WebServer::Tls);
    const EndlessAnswer version(server, "/version.txt"), suffix(server, "/suffix.txt");
    setOption("development", "updateurl", server.url());
    setOption("general", "update", "1");
    EXPECT_LT(memoryGrowthOf([&] {
                  start();
                  EXPECT_TRUE(waitUntil([&] { return version.refused() && suffix.refused(); }));
              }),
              64);
    window().Close();
    // Not the two seconds that a check lasts at least.
    EXPECT_TRUE(TBCThreadManager::getInstance().terminateAll(QDeadlineTimer(1500ms)));
    EXPECT_EQ(TBCSuffixManager::getInstance().getDefaultSuffix(), defaultSuffix());
    EXPECT_FALSE(Application().TheForm<TVCNewVersion>().Visible());
}

TEST_F(Failures, ALoadThatIgnoresItsAbortKeepsTheClosedProgramOnlyAFewSeconds)
{
    // The program runs in a process of its own, made afresh, which runs this test up to there, and is to use the
    // settings folder of the first.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    if (!qEnvironmentVariableIsSet("SETTINGS_OF_THE_TEST"))
        qputenv("SETTINGS_OF_THE_TEST", qgetenv("APPDATA"));
    storeAccounts({"work"});
    gatewayScript().on("load", [] { gatewayScript().await("never"); });
    EXPECT_EXIT(
        {
            alarm(20);
            qputenv("APPDATA", qgetenv("SETTINGS_OF_THE_TEST"));
            start();
            if (!waitUntil([] { return gatewayScript().count("load") > 0; }))
                _exit(90);
            // What the settings dialog saved, and what the main window writes at its close.
            user.onNextForm([](TForm& settings) {
                get<TUiEdit>("edt_sct_send_key", settings).SetText("Q");
                click("btn_close", settings);
            });
            click("btn_settings");
            TBCContactManager::getInstance().addContact(makeRef<TBCContact>("Cleo", "0793333333"));
            // The program waits three seconds for its workers; a second more fails the test.
            alarm(4);
            window().Close();
            finalizeProgram(Application(), 7);
        },
        testing::ExitedWithCode(7), "");
    EXPECT_TRUE(stored("settings.ini").contains("send=81"));
    EXPECT_TRUE(stored("contacts.ini").contains("[Cleo]"));
}
