#pragma once

#include "controls/common/UiFrameController.h"
#include "platform/widgets/controls/CustomControl.h"

class TUiStatusBar;

/// A framed caption for a status bar, whose look it follows. It may blink and size itself.
class TUiCustomStatusPane : public TGraphicControl, public IFrameControllerClient {
    Q_OBJECT
    PUBLISH_FRAME_LINK
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(int BlinkIntervalOff READ BlinkIntervalOff WRITE SetBlinkIntervalOff)
    Q_PROPERTY(int BlinkIntervalOn READ BlinkIntervalOn WRITE SetBlinkIntervalOn)
    Q_PROPERTY(TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(bool Blinking READ Blinking WRITE SetBlinking)
    Q_PROPERTY(TColor BlinkColor READ BlinkColor WRITE SetBlinkColor)
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE SetBorderWidth)
    Q_PROPERTY(int CaptionOffset READ CaptionOffset WRITE SetCaptionOffset)
    Q_PROPERTY(TColor FillColor READ FillColor WRITE SetFillColor)
    Q_PROPERTY(bool ParentFillColor READ ParentFillColor WRITE SetParentFillColor)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
    Q_PROPERTY(TColor FlatColor READ FlatColor WRITE SetFlatColor)
    Q_PROPERTY(int FlatColorAdjustment READ FlatColorAdjustment WRITE SetFlatColorAdjustment)
    Q_PROPERTY(TFrameStyle FrameStyle READ FrameStyle WRITE SetFrameStyle)

public:
    explicit TUiCustomStatusPane(QWidget* parent = nullptr);
    ~TUiCustomStatusPane() override;

    TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TAlignment alignment);
    /// The width under `AutoSize` while the caption is empty.
    int DefaultWidth() const { return m_defaultWidth; }
    void SetDefaultWidth(int width);
    bool Blinking() const { return m_blinking; }
    void SetBlinking(bool on);
    TColor BlinkColor() const { return m_blinkColor; }
    void SetBlinkColor(TColor color);
    int BorderWidth() const { return m_borderWidth; }
    void SetBorderWidth(int width);
    int CaptionOffset() const { return m_captionOffset; }
    void SetCaptionOffset(int offset);
    TColor FillColor() const { return m_fillColor; }
    void SetFillColor(TColor color);
    bool ParentFillColor() const { return m_parentFillColor; }
    void SetParentFillColor(bool on);
    bool Transparent() const { return m_transparent; }
    void SetTransparent(bool on);
    TColor FlatColor() const { return m_flatColor; }
    void SetFlatColor(TColor color);
    int FlatColorAdjustment() const { return m_flatColorAdjustment; }
    void SetFlatColorAdjustment(int adjustment);
    TFrameStyle FrameStyle() const { return m_frameStyle; }
    void SetFrameStyle(TFrameStyle style);
    /// Shows the hint of whatever control the mouse is over.
    bool AutoHint() const { return m_autoHint; }
    void SetAutoHint(bool on) { m_autoHint = on; }

    /// Shared by all panes.
    int BlinkIntervalOff() const;
    void SetBlinkIntervalOff(int milliseconds);
    int BlinkIntervalOn() const;
    void SetBlinkIntervalOn(int milliseconds);

    /// The colour of the caption at this moment.
    TColor CurrentColor() const { return m_blinkOn ? m_blinkColor : Font().Color; }

    bool ExecuteAction(TAction& action) override;
    void ApplyFrameController() override { CustomFramingChanged(); }
    void DefineProperties(TFiler& filer) override;

protected:
    virtual int GetAutoWidth() const;
    virtual TRect GetPaneRect() const;
    virtual void DrawCaption(TCanvas& canvas, const QString& text) const;
    void DrawFrame(TCanvas& canvas) const;
    /// Draws a text into the rectangle, on the pane's fill.
    void DrawField(TCanvas& canvas, const TRect& rect, const QString& text, TAlignment alignment, TColor color) const;

    void Paint(TCanvas& canvas) override;
    bool CanAutoSize(QSize& size) const override;
    void Loaded() override;
    void TextChanged() override;
    void FontChanged() override { TextChanged(); }
    void ColorChanged() override;
    bool event(QEvent* event) override;

private:
    TUiStatusBar* statusBar() const;
    bool isThemed() const;
    bool ReachesSizeGrip() const;
    void CustomFramingChanged();
    void Blink(bool on);

    TAlignment m_alignment = taLeftJustify;
    int m_defaultWidth = 40;
    bool m_blinking = false;
    TColor m_blinkColor = clHighlight;
    int m_borderWidth = 1;
    int m_captionOffset = 2;
    TColor m_fillColor = clBtnFace;
    bool m_parentFillColor = true;
    bool m_transparent = true;
    TColor m_flatColor = clBtnShadow;
    int m_flatColorAdjustment = 30;
    TFrameStyle m_frameStyle = fsFlat;
    bool m_autoHint = false;
    bool m_blinkOn = false;
};
