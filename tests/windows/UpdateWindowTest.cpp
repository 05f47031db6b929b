#include "core/BCThreadManager.h"
#include "platform/system/Files.h"
#include "tests/support/HeldAnswer.h"
#include "tests/support/WebServer.h"
#include "tests/windows/ProgramTest.h"
#include "windows/update/UVCNewVersion.h"

class UpdateWindow : public ProgramTest {
protected:
    UpdateWindow()
    {
        setOption("development", "updateurl", server.url());
        start();
    }

    static TVCNewVersion& updates() { return Application().TheForm<TVCNewVersion>(); }

    /// The page that a manual check ends on.
    QString check()
    {
        QString page;
        user.onNextForm([&](TForm& form) {
            EXPECT_TRUE(waitUntil([&] { return !get<TUiTabSheet>("tab_searching_update", form).Visible(); }));
            page = get<TUiPageControl>("pageControl", form).ActivePage()->objectName();
            form.Close();
        });
        updates().checkForUpdates();
        return page;
    }

    static void download()
    {
        updates().showUpdate("1", "2");
        click("btn_found_update", updates());
    }

    WebServer server{WebServer::Tls};
    const QString setup = getTempDir() + "quillpost/setup.exe";
    const QString marker = Sandbox::path("started");
    const std::string program = "#!/bin/sh\ntouch '" + marker.toStdString() + "'\n";
};

TEST_F(UpdateWindow, TellsAFailedCheckFromNoUpdate)
{
    const auto& outcome = get<TLabel>("lbl_no_update", updates());
    EXPECT_EQ(check(), "tab_no_update");
    EXPECT_EQ(outcome.Caption(), "The update check failed.");
    server.serve("/version.txt", "2.2.1.6");
    EXPECT_EQ(check(), "tab_no_update");
    EXPECT_EQ(outcome.Caption(), "No update found.");
    server.serve("/version.txt", "3.0.0.0");
    EXPECT_EQ(check(), "tab_found_update");
    EXPECT_EQ(get<TLabel>("lbl_found_newest_version", updates()).Caption(), "3.0.0.0");
}

TEST_F(UpdateWindow, StartsTheDownloadedSetupAndNeverWritesThroughALink)
{
    const QString victim = Sandbox::path("victim");
    writeFile(victim, "untouched");
    forceDirs(getTempDir() + "quillpost");
    ASSERT_TRUE(QFile::link(victim, setup));
    server.serve("/index.php", program);
    download();
    EXPECT_TRUE(waitUntil([&] { return QFile::exists(marker); }));
    EXPECT_EQ(readFile(victim), "untouched");
}

TEST_F(UpdateWindow, WarnsOfASetupThatIsUnsafeOrCannotStart)
{
    WebServer plain;
    plain.serve("/setup", program);
    const auto expectWarning = [&] {
        user.dismissMessage();
        download();
        EXPECT_TRUE(user.done());
    };
    const std::function<void()> faults[] = {
        [] {}, // Not found.
        [&] { server.serve("/index.php", ""); },
        [&] { server.cutShort("/index.php"); },
        [&] { server.redirect("/index.php", plain.url("/setup")); },
        [&] {
            server.serve("/index.php", program);
            QFile::setPermissions(getTempDir() + "quillpost", QFile::Permissions(0x7777));
        },
    };
    for (const auto& fault : faults) {
        fault();
        expectWarning();
        EXPECT_FALSE(QFileInfo(setup).isExecutable());
    }

    QDir(getTempDir() + "quillpost").removeRecursively();
    server.serve("/index.php", "no program");
    expectWarning();
    EXPECT_FALSE(QFile::exists(marker));
}

TEST_F(UpdateWindow, CancelWorksWhileTheServerIsSilent)
{
    server.keepSilent("/index.php");
    QTimer::singleShot(0, [] { click("btn_download_cancel", updates()); });
    download();
    EXPECT_FALSE(updates().Visible());
    EXPECT_FALSE(QFileInfo(setup).isExecutable());
}

TEST_F(UpdateWindow, ANewerVersionThatACancelledCheckFindsIsNotOffered)
{
    HeldAnswer newest(server, "/version.txt", "3.0.0.0");
    user.onNextForm([&](TForm& form) {
        EXPECT_TRUE(waitUntil([&] { return newest.asked(); }));
        click("btn_check_cancel", form);
    });
    updates().checkForUpdates();
    EXPECT_FALSE(updates().Visible());

    newest.release();
    TBCThreadManager::getInstance().terminateAll();
    QApplication::processEvents();
    EXPECT_FALSE(updates().Visible());
    EXPECT_NE(get<TUiPageControl>("pageControl", updates()).ActivePage()->objectName(), "tab_found_update");
}
