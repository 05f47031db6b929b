#include "core/settings/BCSettings.h"

#include "core/settings/BCSettingsMover.h"
#include "core/settings/BackedUpFile.h"
#include "foundation/KPFunctions.h"
#include "foundation/KPPwd.h"
#include "platform/system/Files.h"
#include "platform/system/SystemFacts.h"
#include "tests/support/CoreTest.h"

#include <QElapsedTimer>

namespace {

class Settings : public CoreTest {
protected:
    TBCSettings settings;
};

} // namespace

TEST_F(Settings, HaveTheirDefaultsAndTheirPlacesInTheFile)
{
    store("settings.ini", "");
    EXPECT_TRUE(settings.getUpdateCheck() && settings.getSentConfirmation() && !settings.getProxyEnabled());
    EXPECT_EQ(settings.getSmsSuffix(), "\r\r - sent with quillpost.example");
    EXPECT_EQ(settings.getUpdateUrl(), "https://quillpost.example/downloads/Quillpost/");

    settings.setCopySms("0791234567");
    settings.setUpdateCheck(false);
    settings.setSmsSuffix(" one\r\ntwo ");
    settings.setSentConfirmation(false);
    settings.setProxyEnabled(true);
    settings.setProxyHost("host");
    settings.setProxyPort(8080);
    settings.setProxyUsername("me");
    settings.setProxyPassword("");
    settings.setSendShortcut({TBCShortcutModifier::CtrlAlt, 'N'});
    EXPECT_EQ(stored("settings.ini").replace("\r\n", "|"),
              "[general]|copysms=0791234567|update=0|smsSuffix=\" one\\ntwo \"|sentConfirmation=0|"
              "[proxy]|enabled=1|host=host|port=8080|username=me|password=|[shortcuts]|send=334|");
    EXPECT_EQ(settings.getSmsSuffix(), " one\rtwo ");
    setOption("general", "smsSuffix", "a\\Nb");
    EXPECT_EQ(settings.getSmsSuffix(), "a\rb");
}

TEST_F(Settings, AShortcutThatMakesNoSenseReadsAsItsDefault)
{
    setOption("shortcuts", "send", "561");
    EXPECT_EQ(settings.getSendShortcut(), (TBCShortcut{TBCShortcutModifier::ShiftCtrlAlt, '1'}));
    for (const char* value : {"-1", "-300", "846", "x"}) {
        setOption("shortcuts", "send", value);
        EXPECT_EQ(settings.getSendShortcut(), (TBCShortcut{TBCShortcutModifier::Ctrl, 'S'})) << value;
    }
}

TEST_F(Settings, EveryPasswordReadsBackAndOnlyAwkwardOnesAreHexadecimal)
{
    const QByteArray key = "ruxa72#p_kemilbtz;wq^LNTo";
    int awkward = 0;
    for (int i = 0; i < 200; ++i) {
        const QString password = QString(1 + i % 14, QChar(u' ' + i * 7 % 95)) + (i % 3 ? "" : "ü");
        settings.setProxyPassword(password);
        ASSERT_EQ(settings.getProxyPassword(), password);
        const QByteArray raw = scramblePassword(password.toUtf8(), key).scrambled;
        const bool hexadecimal = stored("settings.ini").contains("passwordHex=");
        ASSERT_TRUE(stored("settings.ini").contains("password=" + (hexadecimal ? "" : raw) + "\r\n"));
        awkward += hexadecimal;
    }
    EXPECT_THAT(awkward, testing::AllOf(testing::Gt(0), testing::Lt(80)));
    EXPECT_FALSE(stored("settings.ini").contains("passwordKey"));

    setOption("development", "passwordKey", "Key");
    settings.setProxyPassword("Plain");
    EXPECT_TRUE(stored("settings.ini").contains("password=\xBB\xF3\x16\xE8\xD9\r\n"));
}

TEST_F(Settings, TheStartFailsWithoutItsFolderAndSaysWhy)
{
    qputenv("APPDATA", "/dev/null");
    EXPECT_THAT(createSettingsDir,
                testing::ThrowsMessage<Exception>(testing::StrEq(
                    "Could not create settings dir!\r\n\"/dev/null/zentrik/Quillpost/\": Not a directory")));
}

TEST_F(Settings, AFileThatCannotBeReadIsAnErrorEvenAfterItWasRead)
{
    settings.setProxyPort(1);
    EXPECT_EQ(settings.getProxyPort(), 1);
    const QString file = settingsDir() + "settings.ini";
    deleteFile(file);
    createFolder(file);
    EXPECT_THAT([&] { settings.getProxyPort(); }, raises("Could not read"));
    EXPECT_THAT([&] { settings.setProxyPort(2); }, raises("Could not read"));
}

TEST_F(Settings, MigrationNeverCostsContentThatIsThere)
{
    const struct {
        QStringList old;
        QStringList present;
        QStringList left;
    } cases[] = {
        {{"accounts.ini", "accounts.ini~", "contacts.ini~", "settings.ini"}, {}, {}},
        {{"accounts.ini", "contacts.ini", "settings.ini"}, {"contacts.ini"}, {"contacts.ini", "settings.ini"}},
        {{"contacts.ini~"}, {"contacts.ini"}, {"contacts.ini~"}},
        {{"accounts.ini"}, {"accounts.ini~"}, {"accounts.ini"}},
    };
    const TBCSettingsMover mover;
    for (const auto& c : cases) {
        const QString old = Sandbox::path(QString("old%1/").arg(&c - cases));
        qputenv("APPDATA", (old + "../new" + QString::number(&c - cases)).toUtf8());
        forceDirs(old);
        createSettingsDir();
        store("settings.ini", "");
        EXPECT_FALSE(mover.needsMove(old));
        for (const QString& name : c.old)
            writeFile(old + name, "old");
        for (const QString& name : c.present)
            store(name, "new");

        EXPECT_TRUE(mover.needsMove(old));
        EXPECT_EQ(mover.moveSettings(old), c.left.isEmpty());
        EXPECT_THAT(listFolder(old), testing::UnorderedElementsAreArray(c.left));
        for (const QString& name : c.present)
            EXPECT_EQ(stored(name), "new");
    }

    systemFacts().majorVersion = 6;
    EXPECT_THAT([&] { mover.moveSettings("/old/"); },
                raises("Vista.\r\nPlease move the files manually from \"/old/*.ini\""));
}

TEST_F(Settings, AnEmptyBackupNeverTakesTheFilesPlace)
{
    const QString old = Sandbox::path("old/");
    forceDirs(old);
    for (const QString name : {"accounts.ini", "contacts.ini"}) {
        const QString file = settingsDir() + name;
        writeFile(old + name, "[moved]\r\n");
        store(name + u'~', "");
        EXPECT_TRUE(TBCSettingsMover().moveSettings(old)) << qPrintable(name);
        EXPECT_FALSE(fileExists(file + u'~')) << qPrintable(name);
        EXPECT_EQ(readRecovered(file).content(), "[moved]\r\n") << qPrintable(name);

        store(name + u'~', "");
        EXPECT_EQ(readRecovered(file).content(), "[moved]\r\n") << qPrintable(name);
        EXPECT_FALSE(fileExists(file + u'~')) << qPrintable(name);
    }
}

TEST_F(Settings, AHugeFileIsTakenApartOnlyWhenItHasChanged)
{
    QByteArray huge = "[proxy]\r\nport=1\r\n[general]\r\n";
    for (int i = 0; i < 200'000; ++i)
        huge += "key" + QByteArray::number(i) + "=a value\r\n";
    store("settings.ini", huge);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(settings.getProxyPort(), 1);
    const qint64 firstRead = clock.restart();
    for (int i = 0; i < 20; ++i)
        ASSERT_EQ(settings.getProxyPort(), 1);
    EXPECT_LT(clock.elapsed(), 5 * firstRead);

    settings.setProxyPort(2);
    EXPECT_EQ(settings.getProxyPort(), 2);
    EXPECT_TRUE(stored("settings.ini").endsWith("key199999=a value\r\n"));
}
