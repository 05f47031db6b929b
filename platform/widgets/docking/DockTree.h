#pragma once

#include "platform/widgets/controls/Control.h"
#include "platform/widgets/graphics/Canvas.h"

/// Shares a dock site among its clients, each with a grabber by which it can be dragged away or closed.
class TDockTree {
public:
    explicit TDockTree(TControl& site)
        : m_site(site)
    {
    }
    virtual ~TDockTree() = default;

    void Arrange(const TRect& area);
    void PaintSite(TCanvas& canvas) const;
    void MouseDown(QPoint position) const;

protected:
    /// The clients stand side by side, with their grabbers on the left, in a site at the top or the bottom.
    bool isHorizontal() const { return m_site.Align() == alTop || m_site.Align() == alBottom; }
    /// The end of the zone's grabber that closes the client.
    TRect closeBox(const TRect& zone) const;

    /// Takes the grabber off a client's zone.
    virtual void AdjustDockRect(TRect& zone) const;
    virtual void PaintDockFrame(TCanvas& canvas, const TControl& client, const TRect& zone) const;

private:
    QList<std::pair<TControl*, TRect>> zones() const;

    TControl& m_site;
    TRect m_area;
};
