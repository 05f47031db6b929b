#include "controls/common/UiColors.h"
#include "controls/lists/UiStringGrid.h"
#include "tests/controls/ControlTest.h"

using Grids = ControlTest;

TEST_F(Grids, LinesNeverVanishIntoTheBackground)
{
    auto& grid = show<TUiStringGrid>(R"(<TUiStringGrid name="it" ColCount="3" RowCount="3" FixedCols="0"
        FixedRows="0" Color="clWhite" LineColor="clWhite" FixedLineColor="clRed"/>)");
    // The first column's line stands at the end of its 60 pixels.
    const QPoint line = grid.viewport()->mapTo(&grid, QPoint(60, 5));
    const struct {
        TGridOptions options;
        TColor seen;
    } cases[] = {{goVertLine, DarkenColor(clWhite, 50)}, {goHorzLine, clWhite}};
    for (const auto& c : cases) {
        grid.SetOptions(c.options);
        EXPECT_EQ(pixel(grid, line.x(), line.y()), toQColor(c.seen)) << c.options;
    }
    grid.SetLineColor(clBlue);
    grid.SetOptions(goVertLine);
    EXPECT_EQ(pixel(grid, line.x(), line.y()), Qt::blue);
}
