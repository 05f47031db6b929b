#pragma once

#include "controls/hints/UiBalloonHints.h"

/// The library's hint window: a speech balloon, or a framed rectangle. While it lives it is the application's show-hint
/// handler.
class TUiCustomHintWindow : public THintWindow {
    Q_OBJECT
    Q_PROPERTY(TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(int CaptionWidth READ CaptionWidth WRITE SetCaptionWidth)
    Q_PROPERTY(int CenterThreshold READ CenterThreshold WRITE SetCenterThreshold)
    Q_PROPERTY(TUiHintCorner Corner READ Corner WRITE SetCorner)
    Q_PROPERTY(TColor FrameColor READ FrameColor WRITE SetFrameColor)
    Q_PROPERTY(bool ShowBalloon READ ShowBalloon WRITE SetShowBalloon)

public:
    TUiCustomHintWindow();
    ~TUiCustomHintWindow() override;

    TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TAlignment alignment) { m_alignment = alignment; }
    int CaptionWidth() const { return m_captionWidth; }
    void SetCaptionWidth(int width) { m_captionWidth = width; }
    int CenterThreshold() const { return m_centerThreshold; }
    void SetCenterThreshold(int threshold) { m_centerThreshold = threshold; }
    TUiHintCorner Corner() const { return m_corner; }
    void SetCorner(TUiHintCorner corner) { m_corner = corner; }
    TColor FrameColor() const { return m_frameColor; }
    void SetFrameColor(TColor color) { m_frameColor = color; }
    bool ShowBalloon() const { return m_showBalloon; }
    void SetShowBalloon(bool on) { m_showBalloon = on; }

    void BindToComponent(TUiBalloonHints& component);
    void ActivateHint(TRect rect, const QString& hint) override;
    /// Binds to the balloon settings and gives their colour and caption width to the hint.
    void ApplicationShowHint(QString& hint, bool& canShow, THintInfo& info);

Q_SIGNALS:
    /// Both come with a canvas in the hint's font, to measure with. The bound component's handlers hear them too.
    void OnSetHintWinSize(THintWindow* sender, TCanvas& canvas, QSize& size, const QString& hint, TUiHintCorner corner);
    void OnSetHintRect(THintWindow* sender, TCanvas& canvas, TRect& rect, const QString& hint, TUiHintCorner corner);

protected:
    void Paint(TCanvas& canvas) override;
    /// Fits the window to its caption.
    void TextChanged() override;
    bool event(QEvent* event) override;

private:
    void setHintWinSize(TCanvas& canvas, QSize& size, const QString& hint, TUiHintCorner corner);
    void setHintRect(TCanvas& canvas, TRect& rect, const QString& hint, TUiHintCorner corner);
    /// Off screen, for the handlers that measure outside painting.
    template <typename Measure>
    void withMeasuringCanvas(const Measure& measure);
    QPoint anchor(const TRect& proposed) const;
    void drawBalloon(TCanvas& canvas, const TRect& body) const;

    TAlignment m_alignment = taLeftJustify;
    int m_captionWidth = 100;
    int m_centerThreshold = 80;
    TUiHintCorner m_corner = hcUpperRight;
    TColor m_frameColor = clInfoText;
    bool m_showBalloon = false;
    TUiHintCorner m_currentCorner = hcUpperRight;
    THintInfo m_info;
    QPointer<TUiBalloonHints> m_component;
};
