#include "platform/system/Files.h"
#include "tests/support/WebServer.h"
#include "tests/windows/ProgramTest.h"
#include "windows/Program.h"
#include "windows/update/UVCNewVersion.h"

using Failures = ProgramTest;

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
    auto& updates = Application().FindForm<TVCNewVersion>();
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
        migration.grab().save("/tmp/wt/s_1.png"); // DBG
        click("btn_close", migration);
    });
    initializeProgram(Application());
    Application().Run();
    EXPECT_FALSE(window().Visible());
    EXPECT_EQ(stored("settings.ini"), current);
}
