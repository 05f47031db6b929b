#include "platform/system/IniFile.h"

#include "platform/system/Exception.h"
#include "platform/system/Files.h"
#include "tests/support/Printers.h"
#include "tests/support/Sandbox.h"

using testing::Pair;

TEST(IniFile, ReadsByTheProfileRules)
{
    const TIniFile ini("a.ini", "\xEF\xBB\xBF[ Zo\xC3\xAB ] rest\n  Key = \" a \" \r\nkey=second\n;c=1\nn=12x\nq='\n"
                                "[M\xFCller \x80]\nv=\x93x\x94\n[ZO\xC3\x8B]\nother=1\n[cut");
    EXPECT_THAT(ini.readSections(), testing::ElementsAre("Zoë", "Müller €", "cut"));
    EXPECT_THAT(ini.readEachSection("OTHER"),
                testing::ElementsAre(Pair("Zoë", ""), Pair("Müller €", ""), Pair("ZOË", "1"), Pair("cut", "")));
    EXPECT_EQ(ini.readString("ZOË", "KEY"), " a ");
    EXPECT_EQ(ini.readString("Zoë", "q"), "'");
    EXPECT_EQ(ini.readString("müller €", "v"), "“x”");
    EXPECT_EQ(ini.readBytes("müller €", "v"), QByteArray("\x93x\x94"));
    EXPECT_EQ(ini.readInteger("Zoë", "n", 7), 7);
    for (const char* absent : {";c", "other", ""})
        EXPECT_FALSE(ini.valueExists("Zoë", absent)) << absent;
}

TEST(IniFile, EveryNumberButZeroIsTrueTheFirstOfTwoKeysCountsAndOnlyMatchingQuotesGo)
{
    QByteArray content = "[s]\nk=first\nk=second\n";
    for (const char* value : {"1", "-1", "-2147483648", "2", "0", "-0", "yes", "\"a'", "'a\"", "'a'", "\"\""})
        content += QByteArray("v") + value + '=' + value + '\n';
    // Long enough to be searched through an index, with a repeated key on either side of the line that starts it.
    content += "[long]\nk=first\nk=second\n";
    for (int i = 0; i < 20; ++i)
        content += "n" + QByteArray::number(i) + "=\n";
    content += "k=third\n";
    const TIniFile ini("a.ini", content);

    const std::pair<const char*, bool> booleans[] = {{"1", true},  {"-1", true},  {"-2147483648", true}, {"2", true},
                                                     {"0", false}, {"-0", false}, {"yes", true}};
    for (const auto& [value, expected] : booleans)
        EXPECT_EQ(ini.readBool("s", QString("v") + value, true), expected) << value;
    EXPECT_FALSE(ini.readBool("s", "vyes", false));

    const std::pair<const char*, const char*> quoted[] = {
        {"\"a'", "\"a'"}, {"'a\"", "'a\""}, {"'a'", "a"}, {"\"\"", ""}};
    for (const auto& [value, expected] : quoted)
        EXPECT_EQ(ini.readString("s", QString("v") + value), expected) << value;

    for (const char* section : {"s", "long"})
        EXPECT_EQ(ini.readString(section, "K"), "first") << section;
}

TEST(IniFile, AWriteLeavesOtherLinesAsTheyWere)
{
    const QString path = Sandbox::path("a.ini");
    writeFile(path, "; top\n[A]\n x = 1 \n; note\ny=2\nz=3\n[B]\nk=\xFC\n[C]\n[b]\nk=2\n");
    TIniFile ini(path);
    ini.writeBool("a", "y", true);
    ini.deleteKey("a", "Z");
    ini.eraseSection("B");
    ini.writeQuoted("New", "k", " v ");
    EXPECT_THAT(ini.readSections(), testing::ElementsAre("A", "C", "New"));
    EXPECT_THAT(ini.readEachSection("k"), testing::ElementsAre(Pair("A", ""), Pair("C", ""), Pair("New", " v ")));
    ini.updateFile();
    EXPECT_EQ(readFile(path), QByteArray("; top\r\n[A]\r\n x = 1 \r\n; note\r\ny=1\r\n[C]\r\n[New]\r\nk=\" v \"\r\n"));
}

TEST(IniFile, NothingBreaksOutOfItsLine)
{
    const struct {
        QString section, key, value;
    } cases[] = {
        {"a]b", "k", "v"}, {"a\nb", "k", "v"}, {" a", "k", "v"},        {"", "k", "v"},     {"a", "k=l", "v"},
        {"a", ";k", "v"},  {"a", "[k", "v"},   {"a", "k", "v\n[evil]"}, {"a", "k", "v\rw"},
    };
    for (const auto& c : cases) {
        TIniFile ini("a.ini", "");
        EXPECT_THROW(ini.writeString(c.section, c.key, c.value), Exception) << &c - cases;
        EXPECT_EQ(ini.content(), "");
    }
}

// With a search through all entries for each, this would outlast the time limit.
TEST(IniFile, CopesWithVeryManySectionsAndKeys)
{
    constexpr int count = 40'000;
    TIniFile ini("a.ini", "");
    for (int i = 0; i < count; ++i) {
        ini.writeInteger(QString::number(i), "k", i);
        ini.writeInteger("long", QString::number(i), i);
    }
    ini.deleteKey("long", "5");
    EXPECT_EQ(ini.readInteger("long", "39999", 0), 39999);

    const TIniFile again("a.ini", ini.content());
    EXPECT_EQ(again.readSections().size(), count + 1);
    EXPECT_EQ(again.readInteger("long", "3", 0), 3);
    EXPECT_FALSE(again.valueExists("long", "5"));
}
