#pragma once

#include "controls/status/ProgressLook.h"
#include "controls/status/ProgressParts.h"
#include "controls/status/UiCustomStatusPane.h"

/// A status pane that shows a progress bar.
class TUiProgressStatus : public TUiCustomStatusPane, public TProgressParts, public TProgressLook {
    Q_OBJECT
    PUBLISH_PROGRESS_PARTS
    PUBLISH_PROGRESS_COLORS
    Q_PROPERTY(TBarStyle BarStyle READ BarStyle WRITE SetBarStyle)
    Q_PROPERTY(TGradientDirection GradientDirection READ GradientDirection WRITE SetGradientDirection)
    Q_PROPERTY(int NumSegments READ NumSegments WRITE SetNumSegments)
    Q_PROPERTY(bool ShowPercent READ ShowPercent WRITE SetShowPercent)

public:
    explicit TUiProgressStatus(QWidget* parent = nullptr);

    TBarStyle BarStyle() const { return m_barStyle; }
    void SetBarStyle(TBarStyle style);

protected:
    void Paint(TCanvas& canvas) override;

private:
    bool readingLayout() const override { return Loading(); }
    void percentChanged() override { repaint(); }
    void lookChanged() override { update(); }

    TBarStyle m_barStyle = bsTraditional;
};
