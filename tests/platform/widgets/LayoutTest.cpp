#include "platform/widgets/layouts/Layout.h"

#include "platform/widgets/components/Timer.h"
#include "platform/widgets/layouts/PropertyText.h"
#include "platform/widgets/standard/Image.h"
#include "platform/widgets/standard/Label.h"
#include "tests/support/Printers.h"
#include "tests/support/Windows.h"

#include <QTemporaryDir>

TEST(Layout, BuildsTheComponentsAndAnchorsThemInAlignedParents)
{
    TForm form;
    ReadLayout(form, R"(
        <TForm name="form" ClientWidth="200" ClientHeight="100" Font.Style="fsBold,fsItalic">
          <TCustomControl name="page" Align="alClient">
            <TLabel name="note" AutoSize="False" Left="150" Top="5" Width="40" Height="10" Anchors="akTop,akRight"
                    Caption="a&#13;b" Font.Color="0x0000A5FF"/>
          </TCustomControl>
          <TTimer name="timer" Enabled="False" Interval="500"/>
        </TForm>)");

    const auto& note = FindComponent<TLabel>(form, "note");
    EXPECT_EQ(note.Caption(), "a\rb");
    EXPECT_EQ(note.Font(), (TFont{.Color = RGB(255, 165, 0), .Style = fsBold | fsItalic}));
    EXPECT_FALSE(note.Loading());
    EXPECT_EQ(FindComponent<TTimer>(form, "timer").Interval(), 500);
    EXPECT_THROW(FindComponent<TTimer>(form, "note"), ELayoutError);
    form.SetClientWidth(260);
    EXPECT_EQ(note.Left(), 210);
}

TEST(Layout, WritesOnlyWhatDiffersAndReadsItBack)
{
    TForm form;
    form.SetColor(clRed);
    form.SetFont({.Style = fsBold});
    auto* image = new TImage(&form);
    QImage picture(2, 1, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    image->SetPicture(picture);
    image->SetHint("\"two\"\r\n<lines>");
    // The defaults, but not what the parent would hand down.
    image->SetColor(clBtnFace);
    image->SetFont({});
    new TTimer(&form);

    const QByteArray layout = WriteLayout(form);
    EXPECT_TRUE(layout.contains("<TTimer/>")) << layout.data();

    TForm copy;
    ReadLayout(copy, layout);
    const auto* read = copy.findChild<TImage*>();
    EXPECT_EQ(read->Picture(), picture);
    EXPECT_EQ(read->Hint(), image->Hint());
    EXPECT_EQ(read->Color(), clBtnFace);
    EXPECT_EQ(read->Font(), TFont());
    EXPECT_EQ(WriteLayout(copy), layout);
}

TEST(Layout, APictureNamedByItsFileIsThatFilesImage)
{
    const QTemporaryDir folder;
    QImage red(3, 2, QImage::Format_RGB32);
    red.fill(Qt::red);
    const QString file = folder.filePath("red.png");
    ASSERT_TRUE(red.save(file));

    TForm form;
    ReadLayout(form, QString(R"(<TForm><TImage name="a" Picture="%1"/></TForm>)").arg(file).toUtf8());
    const TPicture read = FindComponent<TImage>(form, "a").Picture();
    EXPECT_EQ(read, TPicture::fromFile(file));
    EXPECT_NE(read, TPicture());
    EXPECT_EQ(read.image(), red);
    EXPECT_EQ(read, TPicture(red));
}

TEST(Layout, ValuesOfEveryTypeSurviveAsText)
{
    const QVariant values[] = {
        QVariant::fromValue(0.1L),
        QVariant::fromValue(quint8(200)),
        QVariant::fromValue(clBtnFace),
        QVariant::fromValue(TColor(0x149BF0)),
        QVariant::fromValue(TAnchors()),
        QVariant::fromValue(QList{170, 137}),
        QStringList{"a", "", ""},
        QStringList{},
        QChar(u'*'),
    };
    for (const QVariant& value : values)
        EXPECT_EQ(valueFromText(value.metaType(), valueToText(value)), value) << value.typeName();
}

TEST(Layout, ABadLayoutNamesThePlace)
{
    const struct {
        const char* element;
        const char* message;
    } cases[] = {
        {R"(<TNothing/>)", "main.xml:2: unknown class TNothing"},
        {R"(<TLabel name="a" Colour="clRed"/>)", "main.xml:2: a.Colour: unknown property"},
        {R"(<TLabel name="a" text="b"/>)", "main.xml:2: a.text: unknown property"},
        {R"(<TLabel Font.Weight="1"/>)", "main.xml:2: TLabel.Font.Weight: unknown property"},
        {R"(<TLabel name="a" Align="alMiddle"/>)", "main.xml:2: a.Align: \"alMiddle\" is no valid value"},
        {R"(<TLabel name="a" Left="1x"/>)", "main.xml:2: a.Left: \"1x\" is no valid value"},
        {R"(<TImage name="a" Picture=":/none.png"/>)", "main.xml:2: a.Picture: \":/none.png\" is no valid value"},
        {R"(<TLabel name="a"/><TTimer name="a"/>)", "main.xml:2: a component named \"a\" exists already"},
        {R"(<TTimer><TLabel/></TTimer>)", "main.xml:2: TLabel cannot stand in TTimer"},
        {R"(<TLabel>)", "main.xml:2: Opening and ending tag mismatch."},
    };
    for (const auto& c : cases) {
        TForm form;
        const auto read = [&] { ReadLayout(form, QByteArray("<TForm>\n") + c.element + "</TForm>", "main.xml"); };
        EXPECT_THAT(read, testing::ThrowsMessage<ELayoutError>(c.message));
    }
}
