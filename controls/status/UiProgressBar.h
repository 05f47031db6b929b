#pragma once

#include "controls/common/UiFrameController.h"
#include "controls/status/ProgressLook.h"
#include "controls/status/ProgressParts.h"
#include "platform/widgets/controls/CustomControl.h"

class TUiStatusBar;

/// Shows a percentage, or parts of a total, as a plain bar, a row of segments or a gradient.
class TUiCustomProgressBar : public TGraphicControl,
                             public IFrameControllerClient,
                             public TProgressParts,
                             public TProgressLook {
    Q_OBJECT
    PUBLISH_FRAME_LINK
    PUBLISH_PROGRESS_PARTS
    PUBLISH_PROGRESS_COLORS
    Q_PROPERTY(TBarStyle BarStyle READ BarStyle WRITE SetBarStyle)
    Q_PROPERTY(int BevelWidth READ BevelWidth WRITE SetBevelWidth)
    Q_PROPERTY(TColor BorderColor READ BorderColor WRITE SetBorderColor)
    Q_PROPERTY(TFrameStyleEx BorderInner READ BorderInner WRITE SetBorderInner)
    Q_PROPERTY(TFrameStyleEx BorderOuter READ BorderOuter WRITE SetBorderOuter)
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE SetBorderWidth)
    Q_PROPERTY(TColor FlatColor READ FlatColor WRITE SetFlatColor)
    Q_PROPERTY(int FlatColorAdjustment READ FlatColorAdjustment WRITE SetFlatColorAdjustment)
    Q_PROPERTY(TGradientDirection GradientDirection READ GradientDirection WRITE SetGradientDirection)
    Q_PROPERTY(quint8 InteriorOffset READ InteriorOffset WRITE SetInteriorOffset)
    Q_PROPERTY(int NumSegments READ NumSegments WRITE SetNumSegments)
    Q_PROPERTY(TOrientation Orientation READ Orientation WRITE SetOrientation)
    Q_PROPERTY(bool ShowPercent READ ShowPercent WRITE SetShowPercent)
    Q_PROPERTY(bool ThemeAware READ ThemeAware WRITE SetThemeAware)

public:
    explicit TUiCustomProgressBar(QWidget* parent = nullptr);

    void AdvancePartsComplete() { AdvancePartsCompleteBy(1); }
    void AdvancePartsCompleteBy(int step)
    {
        SetPartsComplete(PartsComplete() + std::min(step, TotalParts() - PartsComplete()));
    }

    TBarStyle BarStyle() const { return m_barStyle; }
    void SetBarStyle(TBarStyle style);
    int BevelWidth() const { return m_bevelWidth; }
    void SetBevelWidth(int width);
    TColor BorderColor() const { return m_borderColor; }
    void SetBorderColor(TColor color);
    TFrameStyleEx BorderInner() const { return m_borderInner; }
    void SetBorderInner(TFrameStyleEx inner);
    TFrameStyleEx BorderOuter() const { return m_borderOuter; }
    void SetBorderOuter(TFrameStyleEx outer);
    int BorderWidth() const { return m_borderWidth; }
    void SetBorderWidth(int width);
    TColor FlatColor() const { return m_flatColor; }
    void SetFlatColor(TColor color);
    int FlatColorAdjustment() const { return m_flatColorAdjustment; }
    void SetFlatColorAdjustment(int adjustment);
    quint8 InteriorOffset() const { return m_interiorOffset; }
    void SetInteriorOffset(quint8 offset);
    /// It follows the bar's shape whenever that is set.
    TOrientation Orientation() const { return m_orientation; }
    void SetOrientation(TOrientation orientation);
    bool ThemeAware() const { return m_themeAware; }
    void SetThemeAware(bool on);

    void SetBounds(const TRect& bounds) override;
    void ApplyFrameController() override;
    void DefineProperties(TFiler& filer) override;

Q_SIGNALS:
    void OnChange(int percent);

protected:
    void Paint(TCanvas& canvas) override;
    bool event(QEvent* event) override;

private:
    bool readingLayout() const override { return Loading(); }
    void percentChanged() override;
    void lookChanged() override { update(); }
    void barColorChanged() override;
    TUiStatusBar* statusBar() const;
    TRect drawThemedFrame(TCanvas& canvas) const;
    TRect drawClassicFrame(TCanvas& canvas) const;

    TBarStyle m_barStyle = bsTraditional;
    int m_bevelWidth = 1;
    TColor m_borderColor = clBtnFace;
    TFrameStyleEx m_borderInner = fsNone;
    TFrameStyleEx m_borderOuter = fsLowered;
    int m_borderWidth = 0;
    TColor m_flatColor = clBtnShadow;
    int m_flatColorAdjustment = 30;
    quint8 m_interiorOffset = 0;
    TOrientation m_orientation = orHorizontal;
    bool m_themeAware = true;
};

class TUiProgressBar : public TUiCustomProgressBar {
    Q_OBJECT

public:
    using TUiCustomProgressBar::TUiCustomProgressBar;
};
