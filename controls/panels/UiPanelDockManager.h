#pragma once

#include "platform/widgets/docking/DockTree.h"

class TUiCustomPanel;

/// Gives each client of a docking panel a caption bar.
class TUiPanelDockManager : public TDockTree {
public:
    explicit TUiPanelDockManager(TUiCustomPanel& panel);

private:
    void AdjustDockRect(TRect& zone) const override;
    void PaintDockFrame(TCanvas& canvas, const TControl& client, const TRect& zone) const override;

    const TUiCustomPanel& m_panel;
};
