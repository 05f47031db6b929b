#include "tests/controls/ControlTest.h"
#include <QDir>

TEST_F(ControlTest, EverySheetOfTheGalleryIsWrittenAndReadBackTheSame)
{
    const QFileInfoList sheets = QDir(GALLERY_SHEETS).entryInfoList({"*.xml"});
    ASSERT_FALSE(sheets.isEmpty());
    for (const QFileInfo& sheet : sheets) {
        TForm original, copy;
        ReadLayoutFile(original, sheet.filePath());
        ReadLayout(copy, WriteLayout(original));
        EXPECT_EQ(WriteLayout(copy).toStdString(), WriteLayout(original).toStdString());
        original.Show();
        const QImage picture = original.grab().toImage();
        original.hide();
        copy.Show();
        EXPECT_TRUE(copy.grab().toImage() == picture) << qPrintable(sheet.fileName());
    }
}
