#include "platform/system/DownloadedProgram.h"

#include "platform/system/Files.h"
#include "tests/support/Printers.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Waiting.h"

#include <QFile>

#include <memory>

#include <sys/stat.h>

namespace {

QByteArray touching(const QString& marker)
{
    return "#!/bin/sh\ntouch '" + QFile::encodeName(marker) + "'\n";
}

} // namespace

// Such as a second window of the program that downloads the setup at the same time, into the same folder.
TEST(DownloadedProgram, StartsWhatItReceivedThoughAnotherDownloadTookItsNameMeanwhile)
{
    const QString shared = Sandbox::path("shared"), started = Sandbox::path("started"), other = Sandbox::path("other");
    ASSERT_TRUE(createFolder(shared));
    TDownloadedProgram first(shared, "quillpost", "setup.exe");
    first.append(touching(started));
    TDownloadedProgram second(shared, "quillpost", "setup.exe");
    second.append(touching(other));
    second.finish();

    first.finish();
    first.start();
    EXPECT_TRUE(waitUntil([&] { return QFile::exists(started); }));
    EXPECT_FALSE(QFile::exists(other));
}

TEST(DownloadedProgram, OneThatFailsLeavesAnotherDownloadsFileOfTheSameName)
{
    const QString shared = Sandbox::path("shared"), started = Sandbox::path("started");
    ASSERT_TRUE(createFolder(shared));
    auto failed = std::make_unique<TDownloadedProgram>(shared, "quillpost", "setup.exe");
    TDownloadedProgram second(shared, "quillpost", "setup.exe");
    second.append(touching(started));
    failed.reset();

    second.finish();
    second.start();
    EXPECT_TRUE(waitUntil([&] { return QFile::exists(started); }));
    EXPECT_TRUE(QFile::exists(second.path()));
}

TEST(DownloadedProgram, ReceivesIntoAFolderOfItsOwnWhereOthersMayWriteToTheUsualOne)
{
    const QString shared = Sandbox::path("shared"), usual = shared + "/quillpost";
    ASSERT_TRUE(createFolder(shared) && createFolder(usual));
    const std::pair<mode_t, bool> modes[] = {{0700, true}, {0755, true}, {0770, false}, {0702, false}};
    for (const auto& [mode, usable] : modes) {
        ASSERT_EQ(::chmod(QFile::encodeName(usual), mode), 0);
        const TDownloadedProgram download(shared, "quillpost", "setup.exe");
        EXPECT_EQ(download.path() == usual + "/setup.exe", usable) << std::oct << mode;
    }
}

TEST(DownloadedProgram, AFolderOfItsOwnThatARunningDownloadHoldsIsNoLeftoverForTheNext)
{
    const QString shared = Sandbox::path("shared"), usual = shared + "/quillpost";
    ASSERT_TRUE(createFolder(shared) && createFolder(usual));
    ASSERT_EQ(::chmod(QFile::encodeName(usual), 0777), 0);
    {
        TDownloadedProgram running(shared, "quillpost", "setup.exe");
        running.append("received");
        const TDownloadedProgram next(shared, "quillpost", "setup.exe");
        EXPECT_NE(QFileInfo(next.path()).path(), QFileInfo(running.path()).path());
        EXPECT_EQ(readFile(running.path()), "received");
    }
    // Neither was started, so neither leaves anything.
    EXPECT_THAT(listFolder(shared), testing::ElementsAre("quillpost"));
}
