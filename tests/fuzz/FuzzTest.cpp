// Feeds damaged input to the readers. The run is short and always the same; FUZZ_SECONDS makes it long and random.
#include "controls/edits/NumberEntry.h"
#include "platform/system/Files.h"
#include "platform/system/IniFile.h"
#include "platform/system/NumberText.h"
#include "platform/system/VersionRecord.h"
#include "tests/support/Printers.h"
#include "tests/support/Sandbox.h"
#include <QDeadlineTimer>
#include <QRandomGenerator>

namespace {

QByteArray damaged(QByteArray bytes, QRandomGenerator& random, bool keepsOffsets)
{
    static const QByteArray telling = QByteArray("[]=;\"'\r\n \t-(.,eE09#\xEF\xBB\xBF\xFF") + '\0';
    for (int edits = random.bounded(1, 9); edits > 0 && !bytes.isEmpty(); --edits) {
        // A binary's headers are at its two ends.
        const qsizetype reach = random.bounded(std::min<qint64>(bytes.size(), 3000));
        const qsizetype at = random.bounded(2) ? reach : bytes.size() - 1 - reach;
        const char byte = random.bounded(2) ? telling[random.bounded(int(telling.size()))] : char(random.generate());
        if (random.bounded(30) == 0)
            bytes.truncate(at);
        else if (keepsOffsets || random.bounded(2))
            bytes[at] = byte;
        else
            bytes.insert(at, random.bounded(1, 4), byte);
    }
    return bytes;
}

void fuzz(const QByteArray& sample, bool keepsOffsets, const std::function<void(const QByteArray&)>& read)
{
    const QDeadlineTimer time(std::chrono::seconds(qEnvironmentVariableIntValue("FUZZ_SECONDS")));
    QRandomGenerator random(time.hasExpired() ? 1 : QRandomGenerator::system()->generate());
    for (int round = 0; (round < 300 || !time.hasExpired()) && !testing::Test::HasFailure(); ++round) {
        const QByteArray input = damaged(sample, random, keepsOffsets);
        SCOPED_TRACE(input.left(200).toPercentEncoding().toStdString());
        read(input);
    }
}

} // namespace

TEST(Fuzz, AWriteToADamagedIniFileReadsBackAndCostsNoOtherValue)
{
    fuzz("; note\r\n[a]\r\nkey=one\r\n[b]\r\nkey=\"two\"\r\nother=3\r\n", false, [](const QByteArray& content) {
        TIniFile file("unused", content);
        const QString untouched = file.readString("a", "key");
        file.writeString("b", "key", "new");
        const TIniFile again("unused", file.content());
        EXPECT_EQ(again.readString("b", "key"), "new");
        EXPECT_EQ(again.readString("a", "key"), untouched);
    });
}

TEST(Fuzz, ADamagedBinaryIsReadWithoutAnError)
{
    fuzz(readFile(BINARY_WITH_RECORD).value(), true, [](const QByteArray& content) {
        QFile file(Sandbox::path("damaged"));
        ASSERT_TRUE(file.open(QFile::WriteOnly) && file.write(content) == content.size() && file.flush());
        EXPECT_NO_THROW(readVersionRecord(file.fileName()));
        EXPECT_NO_THROW(isCutBinary(file.fileName()));
    });
}

TEST(Fuzz, AnyTextIsAFiniteNumberThatAnyPictureFormats)
{
    fuzz("(1,234.5e-3);#,##0.00E+00;'none'", false, [](const QByteArray& text) {
        const long double value = parseNumber(QString::fromLatin1(text.left(14)));
        EXPECT_TRUE(std::isfinite(value));
        EXPECT_NO_THROW(FormatFloat(QString::fromLatin1(text), value));
    });
}
