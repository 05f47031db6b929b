#include "foundation/KPFunctions.h"

#include "foundation/KPPwd.h"
#include "platform/system/Files.h"
#include "platform/system/Process.h"
#include "platform/system/SystemFacts.h"
#include "platform/widgets/dialogs/MessageDialog.h"
#include "platform/widgets/standard/Button.h"
#include "tests/support/Printers.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Windows.h"

TEST(Functions, TheMessageDialogTakesItsCaptionsInButtonOrder)
{
    const std::pair<QStringList, QStringList> cases[] = {
        {{"Ja", "Nein"}, {"Title", "Ja", "Nein", "Cancel"}},
        {{"Ja", "Nein", "Abbrechen", "More"}, {"Title", "Ja", "Nein", "Abbrechen"}},
    };
    for (const auto& [given, shown] : cases) {
        DialogScript script;
        script.onNextForm([&](TForm& form) {
            QStringList captions{form.windowTitle()};
            for (const TButton* button : static_cast<TMessageDialog&>(form).Buttons())
                captions.append(button->text());
            EXPECT_EQ(captions, shown);
            pressKey(Qt::Key_Return);
        });
        EXPECT_EQ(messageDlgEx("Sure?", "Title", mtConfirmation, mbCancel | mbNo | mbYes, given), mrYes);
    }
}

TEST(Functions, TextRoutines)
{
    for (const char* number : {"0791234567", " -1.5", "+.5", "1e10", "3."})
        EXPECT_TRUE(isNumeric(number)) << number;
    for (const char* other : {"", "1 ", "1\n", "1,5", "0x10", "e5", "1e", "-"})
        EXPECT_FALSE(isNumeric(other)) << other;
    EXPECT_EQ(lastPos("\\", "C:\\a\\b"), 5);
    EXPECT_EQ(lastPos("abcd", "abc"), 0);
    EXPECT_EQ(lastPos("", "abc"), 4);
}

TEST(Functions, FileVersionsAndFolders)
{
    EXPECT_EQ(getFileVersion(executablePath()), (TKPFileVersion{4, 3, 2, 1}));
    EXPECT_EQ(getFileVersion("/no/such/file"), TKPFileVersion());

    EXPECT_TRUE(forceDirs(Sandbox::path("a/b//c/")));
    EXPECT_TRUE(folderExists(Sandbox::path("a/b/c")));
    writeFile(Sandbox::path("file"), "");
    for (const char* inTheWay : {"file", "file/", "file/below"})
        EXPECT_FALSE(forceDirs(Sandbox::path(inTheWay))) << inTheWay;
    EXPECT_TRUE(fileExists(Sandbox::path("file")));
    EXPECT_FALSE(forceDirs(""));

    EXPECT_EQ(getTempDir(), Sandbox::path("tmp/"));
    qputenv("TMPDIR", Sandbox::path("file/below").toUtf8());
    systemFacts().systemFolder = Sandbox::path("a");
    EXPECT_EQ(getTempDir(), Sandbox::path("a/tmp/"));
    qunsetenv("TMPDIR");
    EXPECT_EQ(getTempDir(), "/tmp/");
}

TEST(PasswordScrambling, IsRc4AsPublished)
{
    const struct {
        const char *key, *plain, *cipher;
    } cases[] = {
        {"Key", "Plaintext", "bbf316e8d940af0ad3"},
        {"Wiki", "pedia", "1021bf0420"},
        {"Secret", "Attack at dawn", "45a01f645fc35b383552544b9bf5"},
        {"Key", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(scramblePassword(c.plain, c.key).scrambled.toHex(), c.cipher);
        EXPECT_EQ(unscramblePassword(QByteArray::fromHex(c.cipher), c.key), c.plain);
    }
    EXPECT_EQ(scramblePassword("abc", "").scrambled, scramblePassword("abc", QByteArray(1, 0)).scrambled);
}
