#include "core/settings/BCConstants.h"
#include "platform/system/Files.h"
#include "tests/e2e/Desktop.h"
#include "tests/support/CoreTest.h"

#include <QDir>

/// The built program, used as a person would.
class EndToEnd : public CoreTest {
protected:
    void start(const QProcessEnvironment& environment)
    {
        program.setProcessEnvironment(environment);
        program.start(PROGRAM, QStringList());
    }

    static bool anAccountIsSelected()
    {
        return waitUntil([] { return stored("settings.ini").contains("lastActiveAccount"); });
    }

    /// The first message in the outbox, once there is one.
    static std::string sentMessage()
    {
        const QDir outbox(settingsDir() + "outbox", "*.txt");
        EXPECT_TRUE(waitUntil([&] { return outbox.refresh(), outbox.count() > 0; }));
        return readFile(outbox.filePath(outbox.entryList().value(0, "none"))).value_or("").toStdString();
    }

    QProcess program;
};

TEST_F(EndToEnd, ANewUserAddsAnAccountAndAContactAndSendsByKeyboard)
{
    const Desktop desktop;
    start(desktop.environment());
    const auto in = [&](const QString& window, const QString& keys) {
        ASSERT_TRUE(desktop.awaitWindow(window)) << qPrintable(window);
        desktop.press(keys);
    };
    in("Quillpost", "Tab space");
    in("Settings", "Right Right Tab Tab space Down Return");
    in("Edit Account", "Return");
    in("Settings", "shift+Tab shift+Tab Right Tab Tab space");
    in("Edit Contact", "A n n a Tab 0 7 9 1 2 3 4 5 6 7 Return");
    in("Settings", "Tab Tab Tab space");
    ASSERT_TRUE(anAccountIsSelected());
    in("Quillpost", "Tab H i Tab a Return ctrl+s");
    EXPECT_THAT(sentMessage(), testing::StartsWith("To: 0791234567\n\nHi"));
}

TEST_F(EndToEnd, SendsByMouseAndEndsCleanly)
{
    store("accounts.ini", "[Local outbox]\r\ngateway=Local outbox\r\n");
    store("contacts.ini", "[Bob]\r\nnumber=0797654321\r\n");
    setOption("general", "sentConfirmation", "0");
    const Desktop desktop;
    start(desktop.environment());
    ASSERT_TRUE(desktop.awaitWindow("Quillpost"));
    ASSERT_TRUE(anAccountIsSelected());
    desktop.type("Hello <Bob>");
    desktop.click(480, 55);
    desktop.type("b");
    desktop.click(474, 290);
    EXPECT_THAT(sentMessage(), testing::StartsWith("To: 0797654321\n\nHello Bob"));

    // Until the sending window has gone, the main window does not listen.
    ASSERT_TRUE(waitUntil([&] { return desktop.press("alt+F4"), program.state() == QProcess::NotRunning; }));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().constData();
}

TEST_F(EndToEnd, WithoutADisplayItSaysSoInOneLine)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    start(environment);
    ASSERT_TRUE(program.waitForFinished());
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_NE(program.exitCode(), 0);
    const QByteArray said = program.readAllStandardError();
    EXPECT_EQ(said.count('\n'), 1);
    EXPECT_TRUE(said.contains("display")) << said.constData();
}
