#include "platform/widgets/graphics/Color.h"

#include "tests/support/Printers.h"

#include <QApplication>
#include <QPalette>

TEST(Color, SystemColorsFollowThePaletteAndRgbValuesDoNot)
{
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Highlight, QColor(1, 2, 3));
    QApplication::setPalette(palette);

    EXPECT_EQ(ColorToRGB(clHighlight), 0x030201u);
    EXPECT_EQ(toQColor(TColor(0x149BF0)), QColor(0xF0, 0x9B, 0x14));
}
