#include "platform/widgets/docking/DockTree.h"

#include "platform/widgets/graphics/ClassicParts.h"

namespace {

constexpr int grabberSize = 12;

} // namespace

QList<std::pair<TControl*, TRect>> TDockTree::zones() const
{
    QList<TControl*> clients = m_site.DockClients();
    clients.removeIf([](const TControl* client) { return !client->Visible(); });

    QList<std::pair<TControl*, TRect>> result;
    const int count = int(clients.size());
    for (int i = 0; i < count; ++i) {
        const auto at = [&](int step) {
            return m_area.topLeft() + QPoint(m_area.width() * step / count, m_area.height() * step / count);
        };
        result.append({clients[i], isHorizontal() ? TRect{at(i).x(), m_area.Top, at(i + 1).x(), m_area.Bottom}
                                                  : TRect{m_area.Left, at(i).y(), m_area.Right, at(i + 1).y()}});
    }
    return result;
}

void TDockTree::Arrange(const TRect& area)
{
    m_area = area;
    for (auto [client, zone] : zones()) {
        AdjustDockRect(zone);
        client->SetBounds(zone);
    }
    m_site.Widget().update();
}

void TDockTree::PaintSite(TCanvas& canvas) const
{
    for (const auto& [client, zone] : zones())
        PaintDockFrame(canvas, *client, zone);
}

void TDockTree::MouseDown(QPoint position) const
{
    for (const auto& [client, zone] : zones()) {
        if (closeBox(zone).contains(position))
            client->SetVisible(false);
        else if (zone.contains(position))
            client->BeginDrag(false);
    }
}

TRect TDockTree::closeBox(const TRect& zone) const
{
    return isHorizontal() ? TRect{zone.Left + 1, zone.Top + 1, zone.Left + 12, zone.Top + 12}
                          : TRect{zone.Right - 15, zone.Top + 1, zone.Right - 2, zone.Top + 12};
}

void TDockTree::AdjustDockRect(TRect& zone) const
{
    (isHorizontal() ? zone.Left : zone.Top) += grabberSize;
}

void TDockTree::PaintDockFrame(TCanvas& canvas, const TControl&, const TRect& zone) const
{
    const TRect close = closeBox(zone);
    for (const int offset : {3, 7}) {
        const TRect ridge = isHorizontal()
                                ? TRect{zone.Left + offset, close.Bottom + 2, zone.Left + offset + 2, zone.Bottom - 2}
                                : TRect{zone.Left + 2, zone.Top + offset, close.Left - 2, zone.Top + offset + 2};
        canvas.FillRect(ridge.moved(1, 1), clBtnShadow);
        canvas.FillRect(ridge, clBtnHighlight);
    }
    DrawCloseSymbol(canvas, close, clBtnText);
}
