#pragma once

#include "controls/status/ProgressParts.h"
#include "controls/status/UiCustomStatusPane.h"

/// A status pane that shows a progress bar.
class TUiProgressStatus : public TUiCustomStatusPane, public TProgressParts {
    Q_OBJECT
    Q_PROPERTY(int TotalParts READ TotalParts WRITE SetTotalParts)
    Q_PROPERTY(int PartsComplete READ PartsComplete WRITE SetPartsComplete)
    Q_PROPERTY(quint16 Percent READ Percent WRITE SetPercent)
    Q_PROPERTY(TColor BackColor READ BackColor WRITE SetBackColor)
    Q_PROPERTY(TColor BackColorStop READ BackColorStop WRITE SetBackColorStop)
    Q_PROPERTY(TColor BarColor READ BarColor WRITE SetBarColor)
    Q_PROPERTY(TColor BarColorStop READ BarColorStop WRITE SetBarColorStop)
    Q_PROPERTY(TBarStyle BarStyle READ BarStyle WRITE SetBarStyle)
    Q_PROPERTY(TGradientDirection GradientDirection READ GradientDirection WRITE SetGradientDirection)
    Q_PROPERTY(int NumSegments READ NumSegments WRITE SetNumSegments)
    Q_PROPERTY(bool ShowPercent READ ShowPercent WRITE SetShowPercent)

public:
    explicit TUiProgressStatus(QWidget* parent = nullptr);

    TColor BackColor() const { return m_backColor; }
    void SetBackColor(TColor color);
    TColor BackColorStop() const { return m_backColorStop; }
    void SetBackColorStop(TColor color);
    TColor BarColor() const { return m_barColor; }
    void SetBarColor(TColor color);
    TColor BarColorStop() const { return m_barColorStop; }
    void SetBarColorStop(TColor color);
    TBarStyle BarStyle() const { return m_barStyle; }
    void SetBarStyle(TBarStyle style);
    TGradientDirection GradientDirection() const { return m_gradientDirection; }
    void SetGradientDirection(TGradientDirection direction);
    int NumSegments() const { return m_numSegments; }
    void SetNumSegments(int count);
    bool ShowPercent() const { return m_showPercent; }
    void SetShowPercent(bool on);

protected:
    void Paint(TCanvas& canvas) override;

private:
    bool readingLayout() const override { return Loading(); }
    void percentChanged() override { repaint(); }

    TColor m_backColor = clBtnFace;
    TColor m_backColorStop = clBtnFace;
    TColor m_barColor = clHighlight;
    TColor m_barColorStop = clHotLight;
    TBarStyle m_barStyle = bsTraditional;
    TGradientDirection m_gradientDirection = gdHorizontalCenter;
    int m_numSegments = 15;
    bool m_showPercent = false;
};
