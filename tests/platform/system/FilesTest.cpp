#include "platform/system/Files.h"

#include "platform/system/Exception.h"
#include "platform/system/Module.h"
#include "platform/system/Process.h"
#include "platform/system/VersionRecord.h"
#include "tests/support/Printers.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Unreadable.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/file.h>

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Files, AWrittenFileIsItsOwnersAloneAndTakesThePlaceOfALink)
{
    const QString real = Sandbox::path("real"), link = Sandbox::path("link");
    writeFile(real, "old");
    QFile::link(real, link);
    EXPECT_EQ(readFile(link), QByteArray("old"));
    writeFile(link, "new");
    EXPECT_EQ(readFile(real), QByteArray("old"));
    EXPECT_EQ(readFile(link), QByteArray("new"));
    EXPECT_FALSE(QFileInfo(link).isSymLink());
    EXPECT_EQ(QFile::permissions(link) & 0xFF, 0);
}

TEST(Files, AWriteRemovesWhatCutWritesOfTheFileLeftButNoWriteInProgress)
{
    const QString file = Sandbox::path("file"), victim = Sandbox::path("victim");
    writeFile(victim, "kept");
    const auto leftover = [&](const char* suffix) { return file + suffix; };
    for (const char* suffix : {".new-a1B2c3", ".new-Zz0000", ".new-longer0", ".new-short"})
        writeFile(leftover(suffix), "cut");
    writeFile(Sandbox::path("other.new-a1B2c3"), "another file's");
    QFile::link(victim, leftover(".new-linked"));
    QFile busy(leftover(".new-Zz0000"));
    ASSERT_TRUE(busy.open(QIODevice::ReadOnly) && flock(busy.handle(), LOCK_EX) == 0);

    writeFile(file, "whole");
    EXPECT_THAT(listFolder(Sandbox::path()), testing::IsSupersetOf({"file", "file.new-Zz0000", "file.new-longer0",
                                                                    "file.new-short", "other.new-a1B2c3", "victim"}));
    for (const char* suffix : {".new-a1B2c3", ".new-linked"})
        EXPECT_FALSE(QFileInfo::exists(leftover(suffix))) << suffix;
    EXPECT_EQ(readFile(victim), QByteArray("kept"));
    EXPECT_EQ(readFile(file), QByteArray("whole"));
}

TEST(Files, MissingIsNoErrorButUnreadableAndUnwritableAre)
{
    const QString folder = Sandbox::path("box");
    ASSERT_TRUE(createFolder(folder) && createFolder(folder + "/taken"));
    EXPECT_FALSE(readFile(folder + "/none"));
    EXPECT_THAT([&] { readFile(folder); }, ThrowsMessage<Exception>(HasSubstr("box\": Is a directory")));
    writeFile(folder + "/locked", "kept");
    {
        const Unreadable locked(folder + "/locked");
        EXPECT_THAT([&] { readFile(folder + "/locked"); },
                    ThrowsMessage<Exception>(HasSubstr("locked\": Permission denied")));
    }
    EXPECT_THAT([&] { writeFile(folder + "/taken", "x"); }, ThrowsMessage<Exception>(HasSubstr("Could not write")));
    EXPECT_NO_THROW(deleteFile(folder + "/none"));
    EXPECT_THAT([&] { deleteFile(folder + "/taken"); }, ThrowsMessage<Exception>(HasSubstr("Could not delete")));
    EXPECT_THAT(listFolder(folder), testing::UnorderedElementsAre("taken", "locked"));
}

TEST(Files, AMoveCrossesFileSystemsButReplacesNothing)
{
    const QTemporaryDir elsewhere("/dev/shm/quillpost-XXXXXX");
    if (!elsewhere.isValid())
        GTEST_SKIP() << "No folder for the other file system could be made in /dev/shm: "
                     << qPrintable(elsewhere.errorString());
    for (const QString& from : {Sandbox::path("from"), elsewhere.filePath("from")}) {
        const QString to = Sandbox::path("to");
        writeFile(from, "moved");
        writeFile(to, "kept");
        EXPECT_FALSE(moveFile(from, to));
        EXPECT_EQ(readFile(to), QByteArray("kept"));
        deleteFile(to);
        EXPECT_TRUE(moveFile(from, to));
        EXPECT_EQ(readFile(to), QByteArray("moved"));
        EXPECT_FALSE(fileExists(from));
    }
}

TEST(VersionRecord, IsReadFromAProgramButNotFromACutOrForeignFile)
{
    const auto record = readVersionRecord(executablePath());
    ASSERT_TRUE(record);
    EXPECT_THAT(record->fileVersion, testing::ElementsAre(1, 20, 300, 65535));
    EXPECT_EQ(record->fields.size(), 10);
    EXPECT_EQ(record->fields["CompanyName"], "Zoë \"&\" Söhne; a\\b");
    EXPECT_EQ(record->fields["FileVersion"], "1.20.300.65535");

    const QString path = Sandbox::path("bad.dll");
    EXPECT_FALSE(readVersionRecord(path));
    for (const QByteArray& content : {QByteArray(), QByteArray("MZ text"), readFile(executablePath())->first(9000)}) {
        writeFile(path, content);
        EXPECT_FALSE(readVersionRecord(path));
        EXPECT_THROW(TModule{path}, Exception);
    }
}

TEST(Process, TheApplicationDataFolderFallsBackInOrder)
{
    qputenv("XDG_CONFIG_HOME", "/config/");
    EXPECT_EQ(applicationDataFolder(), Sandbox::path("appdata"));
    qunsetenv("APPDATA");
    EXPECT_EQ(applicationDataFolder(), "/config");
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(applicationDataFolder(), Sandbox::path(".config"));
}
