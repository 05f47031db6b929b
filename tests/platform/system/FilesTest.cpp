#include "platform/system/Files.h"

#include "platform/system/Exception.h"
#include "platform/system/Module.h"
#include "platform/system/Process.h"
#include "platform/system/VersionRecord.h"
#include "tests/support/Printers.h"
#include "tests/support/Sandbox.h"

#include <QFileInfo>
#include <QTemporaryDir>

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Files, AWrittenFileIsItsOwnersAloneAndALinkStaysALink)
{
    const QString real = Sandbox::path("real"), link = Sandbox::path("link");
    writeFile(real, "old");
    QFile::link(real, link);
    writeFile(link, "new");
    EXPECT_EQ(readFile(real), QByteArray("new"));
    EXPECT_EQ(QFile::permissions(real) & 0xFF, 0);
}

TEST(Files, MissingIsNoErrorButUnreadableAndUnwritableAre)
{
    const QString folder = Sandbox::path("box");
    ASSERT_TRUE(createFolder(folder) && createFolder(folder + "/taken"));
    EXPECT_FALSE(readFile(folder + "/none"));
    EXPECT_THAT([&] { readFile(folder); }, ThrowsMessage<Exception>(HasSubstr("box\": Is a directory")));
    EXPECT_THAT([&] { writeFile(folder + "/taken", "x"); }, ThrowsMessage<Exception>(HasSubstr("Could not write")));
    EXPECT_THAT(listFolder(folder), testing::ElementsAre("taken"));
}

TEST(Files, AMoveCrossesFileSystemsButReplacesNothing)
{
    const QTemporaryDir elsewhere("/dev/shm/quillpost-XXXXXX");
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
