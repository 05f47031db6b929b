#pragma once

#include "controls/common/UiColors.h"
#include "controls/common/UiFrameController.h"
#include "platform/widgets/controls/CustomControl.h"

class TCanvas;

inline namespace UiPanelTypes {
Q_NAMESPACE

enum TPanelGridPattern { gpDots, gpDottedLines, gpSolidLines };
Q_ENUM_NS(TPanelGridPattern)

} // namespace UiPanelTypes

/// The library's container: two borders, a plain or gradient fill, an optional grid and a caption. Disabling it
/// disables its children, and enabling it gives each the state that it had.
class TUiCustomPanel : public TCustomControl, public IFrameControllerClient {
    Q_OBJECT
    PUBLISH_FRAME_LINK
    Q_PROPERTY(bool DockSite READ DockSite WRITE SetDockSite)
    Q_PROPERTY(TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(TAlignmentVertical AlignmentVertical READ AlignmentVertical WRITE SetAlignmentVertical)
    Q_PROPERTY(int BevelWidth READ BevelWidth WRITE SetBevelWidth)
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE SetBorderWidth)
    Q_PROPERTY(TFrameStyleEx BorderInner READ BorderInner WRITE SetBorderInner)
    Q_PROPERTY(TFrameStyleEx BorderOuter READ BorderOuter WRITE SetBorderOuter)
    Q_PROPERTY(TSides BorderSides READ BorderSides WRITE SetBorderSides)
    Q_PROPERTY(TColor BorderColor READ BorderColor WRITE SetBorderColor)
    Q_PROPERTY(TColor BorderHighlight READ BorderHighlight WRITE SetBorderHighlight)
    Q_PROPERTY(TColor BorderShadow READ BorderShadow WRITE SetBorderShadow)
    Q_PROPERTY(TColor FlatColor READ FlatColor WRITE SetFlatColor)
    Q_PROPERTY(int FlatColorAdjustment READ FlatColorAdjustment WRITE SetFlatColorAdjustment)
    Q_PROPERTY(TUiVisualStyle VisualStyle READ VisualStyle WRITE SetVisualStyle)
    Q_PROPERTY(TUiGradientColorStyle GradientColorStyle READ GradientColorStyle WRITE SetGradientColorStyle)
    Q_PROPERTY(TColor GradientColorStart READ GradientColorStart WRITE SetGradientColorStart)
    Q_PROPERTY(TColor GradientColorStop READ GradientColorStop WRITE SetGradientColorStop)
    Q_PROPERTY(TGradientDirection GradientDirection READ GradientDirection WRITE SetGradientDirection)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
    Q_PROPERTY(bool ShowDockClientCaptions READ ShowDockClientCaptions WRITE SetShowDockClientCaptions)
    Q_PROPERTY(bool CaptionWordWrap READ CaptionWordWrap WRITE SetCaptionWordWrap)
    Q_PROPERTY(int CaptionMargin READ CaptionMargin WRITE SetCaptionMargin)
    Q_PROPERTY(int CaptionMarginVertical READ CaptionMarginVertical WRITE SetCaptionMarginVertical)
    Q_PROPERTY(bool FillClientArea READ FillClientArea WRITE SetFillClientArea)
    Q_PROPERTY(bool GridVisible READ GridVisible WRITE SetGridVisible)
    Q_PROPERTY(TColor GridPenColor READ GridPenColor WRITE SetGridPenColor)
    Q_PROPERTY(TPanelGridPattern GridPattern READ GridPattern WRITE SetGridPattern)
    Q_PROPERTY(quint16 GridStepX READ GridStepX WRITE SetGridStepX)
    Q_PROPERTY(quint16 GridStepY READ GridStepY WRITE SetGridStepY)
    Q_PROPERTY(bool FullRepaint READ FullRepaint WRITE SetFullRepaint)

public:
    explicit TUiCustomPanel(QWidget* parent = nullptr);

    TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TAlignment alignment);
    TAlignmentVertical AlignmentVertical() const { return m_alignmentVertical; }
    void SetAlignmentVertical(TAlignmentVertical vertical);
    int BevelWidth() const { return m_bevelWidth; }
    void SetBevelWidth(int width);
    int BorderWidth() const { return m_borderWidth; }
    void SetBorderWidth(int width);
    TFrameStyleEx BorderInner() const { return m_borderInner; }
    virtual void SetBorderInner(TFrameStyleEx inner);
    TFrameStyleEx BorderOuter() const { return m_borderOuter; }
    virtual void SetBorderOuter(TFrameStyleEx outer);
    TSides BorderSides() const { return m_borderSides; }
    virtual void SetBorderSides(TSides sides);
    TColor BorderColor() const { return m_borderColor; }
    void SetBorderColor(TColor color);
    TColor BorderHighlight() const { return m_borderHighlight; }
    void SetBorderHighlight(TColor color);
    TColor BorderShadow() const { return m_borderShadow; }
    void SetBorderShadow(TColor color);
    TColor FlatColor() const { return m_flatColor; }
    void SetFlatColor(TColor color);
    int FlatColorAdjustment() const { return m_flatColorAdjustment; }
    void SetFlatColorAdjustment(int adjustment);
    TUiVisualStyle VisualStyle() const { return m_visualStyle; }
    void SetVisualStyle(TUiVisualStyle style);
    TUiGradientColorStyle GradientColorStyle() const { return m_gradientColorStyle; }
    void SetGradientColorStyle(TUiGradientColorStyle style);
    TColor GradientColorStart() const { return m_gradientColorStart; }
    void SetGradientColorStart(TColor color);
    TColor GradientColorStop() const { return m_gradientColorStop; }
    void SetGradientColorStop(TColor color);
    TGradientDirection GradientDirection() const { return m_gradientDirection; }
    void SetGradientDirection(TGradientDirection direction);
    bool Transparent() const { return m_transparent; }
    void SetTransparent(bool on);
    bool ShowDockClientCaptions() const { return m_showDockClientCaptions; }
    void SetShowDockClientCaptions(bool on);
    bool CaptionWordWrap() const { return m_captionWordWrap; }
    void SetCaptionWordWrap(bool on);
    int CaptionMargin() const { return m_captionMargin; }
    void SetCaptionMargin(int margin);
    int CaptionMarginVertical() const { return m_captionMarginVertical; }
    void SetCaptionMarginVertical(int vertical);
    bool FillClientArea() const { return m_fillClientArea; }
    void SetFillClientArea(bool on);
    bool GridVisible() const { return m_gridVisible; }
    void SetGridVisible(bool on);
    TColor GridPenColor() const { return m_gridPenColor; }
    void SetGridPenColor(TColor color);
    TPanelGridPattern GridPattern() const { return m_gridPattern; }
    void SetGridPattern(TPanelGridPattern pattern);
    quint16 GridStepX() const { return m_gridStepX; }
    void SetGridStepX(quint16 x);
    quint16 GridStepY() const { return m_gridStepY; }
    void SetGridStepY(quint16 y);
    /// Off, and without a caption, a resize repaints only the border that moved and what is new.
    bool FullRepaint() const { return m_fullRepaint; }
    void SetFullRepaint(bool on);

    QPoint GetCursorClientPos() const;
    TRect AdjustForBorders(TRect rect, bool includeBorderWidth) const;
    /// Whether the theme draws it, where it has a themed look.
    bool UseThemes() const;

    void SetBounds(const TRect& bounds) override;
    void ApplyFrameController() override;
    void DefineProperties(TFiler& filer) override;

Q_SIGNALS:
    void OnPaint(TCanvas& canvas);

protected:
    TRect GetPaintRect() const { return {0, 0, Width(), Height()}; }
    QPoint GetRepaintMargin() const { return {1, 1}; }
    virtual TGradientColors GetGradientColors() const;
    /// The colour of flat frames, and the shift of its luminance.
    std::pair<TColor, int> GetFlatColors() const;
    TColor ShiftedFlatColor() const { return ShiftLuminance(m_flatColor, m_flatColorAdjustment); }
    void DrawCaption(TCanvas& canvas, TRect rect) const;
    void DrawGrid(TCanvas& canvas, const TRect& rect) const;

    void EraseBackground(TCanvas& canvas) override;
    void Paint(TCanvas& canvas) override;
    void AdjustClientRect(TRect& rect) const override;
    void AlignControls(TRect rect) override;
    void EnabledChanged() override;
    void TextChanged() override { updateRepaintMode(); }
    void ThemeChanged() override;
    void FocusChanged(QWidget* focused) override;
    std::unique_ptr<TDockTree> CreateDockManager() override;

    void resizeEvent(QResizeEvent* event) override;

    void bordersChanged();

private:
    void gradientChanged();
    void updateRepaintMode();

    TAlignment m_alignment = taCenter;
    TAlignmentVertical m_alignmentVertical = avCenter;
    int m_bevelWidth = 1;
    int m_borderWidth = 0;
    TFrameStyleEx m_borderInner = fsNone;
    TFrameStyleEx m_borderOuter = fsRaised;
    TSides m_borderSides = allSides;
    TColor m_borderColor = clBtnFace;
    TColor m_borderHighlight = clBtnHighlight;
    TColor m_borderShadow = clBtnShadow;
    TColor m_flatColor = clBtnShadow;
    int m_flatColorAdjustment = 30;
    TUiVisualStyle m_visualStyle = vsWinXP;
    TUiGradientColorStyle m_gradientColorStyle = gcsSystem;
    TColor m_gradientColorStart = clWhite;
    TColor m_gradientColorStop = clBtnFace;
    TGradientDirection m_gradientDirection = gdHorizontalEnd;
    bool m_transparent = false;
    bool m_showDockClientCaptions = true;
    bool m_captionWordWrap = true;
    int m_captionMargin = 0;
    int m_captionMarginVertical = 0;
    bool m_fillClientArea = true;
    bool m_gridVisible = false;
    TColor m_gridPenColor = clBtnShadow;
    TPanelGridPattern m_gridPattern = gpDots;
    quint16 m_gridStepX = 8;
    quint16 m_gridStepY = 8;
    bool m_fullRepaint = true;
    /// The children that were disabled already when the panel was.
    QList<QPointer<QWidget>> m_disabledChildren;
};
