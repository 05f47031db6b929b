#include "controls/panels/UiPanelDockManager.h"

#include "controls/common/UiServices.h"
#include "controls/panels/UiCustomPanel.h"
#include "platform/widgets/graphics/ClassicParts.h"

namespace {

constexpr int grabberSize = 14;

} // namespace

TUiPanelDockManager::TUiPanelDockManager(TUiCustomPanel& panel)
    : TDockTree(panel)
    , m_panel(panel)
{
}

void TUiPanelDockManager::AdjustDockRect(TRect& zone) const
{
    (isHorizontal() ? zone.Left : zone.Top) += grabberSize;
}

void TUiPanelDockManager::PaintDockFrame(TCanvas& canvas, const TControl& client, const TRect& zone) const
{
    if (!m_panel.ShowDockClientCaptions())
        return TDockTree::PaintDockFrame(canvas, client, zone);

    const bool active = !client.IsWindowed() || client.Focused();
    canvas.Font = {.Name = "Verdana", .Color = active || isHorizontal() ? clCaptionText : clInactiveCaptionText};
    TRect bar = zone;
    (isHorizontal() ? bar.Right : bar.Bottom) = (isHorizontal() ? bar.Left : bar.Top) + grabberSize;
    const TColor back = active ? clActiveCaption : clInactiveCaption;

    const TCanvas::Clip inside(canvas, bar);
    canvas.FillRect(bar, back);
    if (isHorizontal()) {
        const int ascent = QFontMetrics(canvas.Font.toQFont()).ascent();
        CreateRotatedFont(canvas.Font, 90).TextOut(canvas, {bar.Right - 2 - ascent, bar.Bottom - 3}, client.Caption());
    } else {
        canvas.TextOut({bar.Left + 2, bar.Top}, client.Caption());
    }
    canvas.FillRect(closeBox(zone), back);
    DrawCloseSymbol(canvas, closeBox(zone), canvas.Font.Color);
}
