#include "controls/status/UiProgressBar.h"
#include "core/BCThreadManager.h"
#include "core/network/HttpClient.h"
#include "platform/system/Files.h"
#include "tests/support/HeldAnswer.h"
#include "tests/support/WebServer.h"
#include "tests/windows/ProgramTest.h"
#include "windows/update/UVCNewVersion.h"

#include <QScopeGuard>

#include <future>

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
    server.serve("/version.txt", "3.0.0.0");
    user.onNextForm([&](TForm& form) {
        const auto& pages = get<TUiPageControl>("pageControl", form);
        EXPECT_TRUE(waitUntil([&] { return pages.ActivePage()->objectName() == "tab_found_update"; }));
        // The end of the check, which comes later, leaves the offer.
        EXPECT_TRUE(waitUntil([&] { return outcome.Caption() == "No update found."; }));
        EXPECT_EQ(pages.ActivePage()->objectName(), "tab_found_update");
        form.Close();
    });
    updates().checkForUpdates();
    EXPECT_EQ(get<TLabel>("lbl_found_newest_version", updates()).Caption(), "3.0.0.0");
    // What the last check found is not taken for the next one's.
    server.serve("/version.txt", "2.2.1.6");
    EXPECT_EQ(check(), "tab_no_update");
    EXPECT_EQ(outcome.Caption(), "No update found.");
}

TEST_F(UpdateWindow, TheSearchRunsALightThatStartsAgainWhenFull)
{
    HeldAnswer newest(server, "/version.txt", "3.0.0.0");
    user.onNextForm([&](TForm& form) {
        const auto& light = get<TUiProgressBar>("check_progress", form);
        for (const int parts : {light.TotalParts(), 0, 1})
            EXPECT_TRUE(waitUntil([&] { return light.PartsComplete() == parts; })) << parts;
        click("btn_check_cancel", form);
    });
    updates().checkForUpdates();
    newest.release();
}

TEST_F(UpdateWindow, AVersionTooLongForItsPlaceEndsInAnEllipsisBesideTheButtons)
{
    const QString version = "99." + QString(THttpClient::textLimit - 3, u'W');
    updates().showUpdate(version, version);
    const auto placeOf = [](const QWidget& widget) { return QRect(widget.mapTo(&updates(), QPoint()), widget.size()); };
    for (const char* name : {"lbl_found_actual_version", "lbl_found_newest_version"}) {
        const auto& label = get<TLabel>(name, updates());
        EXPECT_EQ(label.Caption(), version);
        EXPECT_TRUE(label.text().startsWith("99.W") && label.text().endsWith(u'…')) << name;
        EXPECT_LE(label.fontMetrics().horizontalAdvance(label.text()), label.width()) << name;
        EXPECT_TRUE(updates().rect().contains(placeOf(label))) << name;
        for (const char* button : {"btn_found_update", "btn_found_cancel"})
            EXPECT_FALSE(placeOf(label).intersects(placeOf(get<TUiButton>(button, updates())))) << name;
    }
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

TEST_F(UpdateWindow, TheRunningLightFillsUpAndStartsAgain)
{
    const auto& light = get<TUiProgressBar>("check_progress", updates());
    EXPECT_EQ(light.TotalParts(), 10);
    EXPECT_TRUE(waitUntil([&] { return light.PartsComplete() == light.TotalParts(); }));
    EXPECT_TRUE(waitUntil([&] { return light.PartsComplete() == 0; }));
}

TEST_F(UpdateWindow, ShowsHowMuchOfTheSetupHasArrived)
{
    // A setup of a known size, whose second half waits until the window has shown the first.
    const std::string body = program + '#' + std::string(20000, 'x') + '\n';
    const size_t half = body.size() / 2;
    std::promise<void> rest;
    const std::shared_future<void> restSent = rest.get_future().share();
    bool released = false;
    const auto sendTheRest = [&] {
        if (!std::exchange(released, true))
            rest.set_value();
    };
    const auto atTheEnd = qScopeGuard(sendTheRest);
    server.on("/index.php", [body, half, restSent](const auto&, httplib::Response& response) {
        response.set_content_provider(body.size(), "application/octet-stream",
                                      [body, half, restSent](size_t offset, size_t, httplib::DataSink& sink) {
                                          if (offset >= half)
                                              restSent.wait();
                                          return sink.write(body.data() + offset,
                                                            (offset < half ? half : body.size()) - offset);
                                      });
    });

    const auto& progress = get<TUiProgressBar>("download_progress", updates());
    int totalShown = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (progress.PartsComplete() == int(half)) {
            totalShown = progress.TotalParts();
            sendTheRest();
        }
    });
    watch.start(0);
    download();
    EXPECT_EQ(totalShown, int(body.size()));
    EXPECT_TRUE(waitUntil([&] { return QFile::exists(marker); }));
}

TEST_F(UpdateWindow, FetchesTheSetupOverHttpsAlsoFromAPlainUpdateAddress)
{
    setOption("development", "updateurl", server.url().replace("https://", "http://"));
    server.serve("/index.php", program);
    download();
    EXPECT_TRUE(waitUntil([&] { return QFile::exists(marker); }));
}

TEST_F(UpdateWindow, StartsTheFileThatItReceivedEvenIfItsFolderIsSwappedMeanwhile)
{
    const QString folder = getTempDir() + "quillpost", planted = Sandbox::path("planted");
    server.on("/index.php", [&](const auto&, httplib::Response& response) {
        // Another user may do so where the temporary folder lies in one that all can write to.
        ASSERT_TRUE(QDir().rename(folder, folder + ".moved") && createFolder(folder));
        writeFile(folder + "/setup.exe", "#!/bin/sh\ntouch '" + planted.toUtf8() + "'\n");
        ASSERT_TRUE(QFile::setPermissions(folder + "/setup.exe", QFile::ReadOwner | QFile::ExeOwner));
        response.set_content(program, "application/octet-stream");
    });
    download();
    EXPECT_TRUE(waitUntil([&] { return QFile::exists(marker); }));
    EXPECT_FALSE(QFile::exists(planted));
}

TEST_F(UpdateWindow, AFolderThatIsNotTheUsersAloneGivesWayToAFreshOne)
{
    const QString folder = getTempDir() + "quillpost", elsewhere = Sandbox::path("elsewhere");
    createFolder(elsewhere);
    const auto earlierFallbacks = [&] { return QDir(getTempDir()).entryList({"quillpost-*"}, QDir::AllEntries); };
    std::vector<std::function<void()>> obstacles = {
        [&] { QFile::setPermissions(folder, QFile::Permissions(0x7777)); },
        [&] { ASSERT_TRUE(QDir().rmdir(folder) && QFile::link(elsewhere, folder)); },
        [&] {
            ASSERT_TRUE(QDir().rmdir(folder));
            writeFile(folder, "a file");
        },
    };
    if (geteuid() == 0)
        obstacles.emplace_back([&] { ASSERT_EQ(chown(qPrintable(folder), 65534, 65534), 0); });

    server.serve("/index.php", program);
    for (const auto& obstacle : obstacles) {
        QFile(folder).remove();
        QDir(folder).removeRecursively();
        ASSERT_TRUE(createFolder(folder));
        obstacle();
        const QFileInfo before(folder);

        download();
        ASSERT_TRUE(waitUntil([&] { return QFile::exists(marker); }));
        QFile::remove(marker);
        const QFileInfo after(folder);
        EXPECT_EQ(after.isSymLink(), before.isSymLink());
        EXPECT_EQ(after.ownerId(), before.ownerId());
        EXPECT_EQ(after.permissions(), before.permissions());
        EXPECT_FALSE(QFile::exists(folder + "/setup.exe"));
        EXPECT_TRUE(listFolder(elsewhere).isEmpty());
        // What an earlier download left there is removed by the next.
        ASSERT_EQ(earlierFallbacks().size(), 1);
        const QFileInfo fresh(getTempDir() + earlierFallbacks().first());
        EXPECT_EQ(fresh.ownerId(), geteuid());
        EXPECT_EQ(fresh.permissions() & 0x00FF, 0);
        EXPECT_TRUE(QFileInfo(fresh.filePath() + "/setup.exe").isExecutable());
    }
}

TEST_F(UpdateWindow, WarnsOfASetupThatIsUnsafeOrCannotStartAndLeavesNothingBehind)
{
    WebServer plain;
    plain.serve("/setup", program);
    const std::function<void()> faults[] = {
        [] {}, // Not found.
        [&] { server.serve("/index.php", ""); },
        [&] { server.cutShort("/index.php"); },
        [&] { server.serveUntilClosed("/index.php", program); },
        [&] { server.redirect("/index.php", plain.url("/setup")); },
        [&] { server.serve("/index.php", "no program"); },
    };
    forceDirs(getTempDir() + "quillpost");
    for (const auto& fault : faults) {
        // As an earlier download that was cut short would.
        writeFile(setup, "#!/bin/sh\n");
        fault();
        user.dismissMessage();
        download();
        EXPECT_TRUE(user.done());
        EXPECT_FALSE(QFile::exists(setup));
        EXPECT_THAT(listFolder(getTempDir()), testing::ElementsAre("quillpost"));
    }
    EXPECT_FALSE(QFile::exists(marker));
}

TEST_F(UpdateWindow, ASetupCutShortBehindTheClaimOfALaterHttpIsRefused)
{
    forceDirs(getTempDir() + "quillpost");
    for (const char* status : {"HTTP/2 200 OK", "HTTP/2.0 200 OK"}) {
        const WebServer liar(status + ("\r\n\r\n" + program));
        setOption("development", "updateurl", liar.url());
        user.expectMessage(
            "Error while downloading the setup:\r\nThe server closed the connection without showing that "
            "the transfer was complete.");
        download();
        EXPECT_TRUE(user.done());
        EXPECT_THAT(listFolder(getTempDir()), testing::ElementsAre("quillpost"));
        EXPECT_TRUE(listFolder(getTempDir() + "quillpost").isEmpty());
    }
    EXPECT_FALSE(QFile::exists(marker));
}

TEST_F(UpdateWindow, CancelWorksWhileTheServerIsSilent)
{
    server.keepSilent("/index.php");
    QTimer::singleShot(0, [] { click("btn_download_cancel", updates()); });
    download();
    EXPECT_FALSE(updates().Visible());
    EXPECT_FALSE(QFile::exists(setup));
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
