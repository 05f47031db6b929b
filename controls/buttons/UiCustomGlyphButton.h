#pragma once

#include "controls/buttons/UiCustomButton.h"
#include "controls/common/UiFrameController.h"
#include "platform/widgets/graphics/ImageList.h"

/// A button that shows its state in a small glyph beside a caption, and sizes itself to both.
class TUiCustomGlyphButton : public TUiCustomButton, public IFrameControllerClient {
    Q_OBJECT
    PUBLISH_FRAME_LINK
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
    Q_PROPERTY(TImageList* CustomGlyphImages READ CustomGlyphImages WRITE SetCustomGlyphImages)
    Q_PROPERTY(TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(QImage CustomGlyphs READ CustomGlyphs WRITE SetCustomGlyphs)
    Q_PROPERTY(bool UseCustomGlyphs READ UseCustomGlyphs WRITE SetUseCustomGlyphs)
    Q_PROPERTY(TColor TransparentColor READ TransparentColor WRITE SetTransparentColor)
    Q_PROPERTY(TColor WinMaskColor READ WinMaskColor WRITE SetWinMaskColor)
    Q_PROPERTY(TColor FrameColor READ FrameColor WRITE SetFrameColor)
    Q_PROPERTY(TColor FillColor READ FillColor WRITE SetFillColor)
    Q_PROPERTY(TColor FocusColor READ FocusColor WRITE SetFocusColor)
    Q_PROPERTY(TColor DisabledColor READ DisabledColor WRITE SetDisabledColor)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
    Q_PROPERTY(TColor ReadOnlyColor READ ReadOnlyColor WRITE SetReadOnlyColor)
    Q_PROPERTY(bool ReadOnlyColorOnFocus READ ReadOnlyColorOnFocus WRITE SetReadOnlyColorOnFocus)
    Q_PROPERTY(bool TabOnEnter READ TabOnEnter WRITE SetTabOnEnter)
    Q_PROPERTY(TUiButtonHotTrackStyle HotTrackStyle READ HotTrackStyle WRITE SetHotTrackStyle)

public:
    /// The side of the glyph on which the caption stands.
    TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TAlignment alignment);
    /// A strip of cells, used unless there is an image list.
    TBitmap CustomGlyphs() const { return m_customGlyphs; }
    void SetCustomGlyphs(const TBitmap& glyphs);
    TImageList* CustomGlyphImages() const { return m_images.get(); }
    void SetCustomGlyphImages(TImageList* images) { m_images.set(images); }
    bool UseCustomGlyphs() const { return m_useCustomGlyphs; }
    void SetUseCustomGlyphs(bool on);
    TColor TransparentColor() const { return m_transparentColor; }
    void SetTransparentColor(TColor color);
    /// The colour of a custom glyph that stands for `clWindow`.
    TColor WinMaskColor() const { return m_winMaskColor; }
    void SetWinMaskColor(TColor color);
    TColor FrameColor() const { return m_frameColor; }
    void SetFrameColor(TColor color);
    TColor FillColor() const { return m_fillColor; }
    void SetFillColor(TColor color);
    TColor FocusColor() const { return m_focusColor; }
    void SetFocusColor(TColor color);
    TColor DisabledColor() const { return m_disabledColor; }
    void SetDisabledColor(TColor color);
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool on);
    TColor ReadOnlyColor() const { return m_readOnlyColor; }
    void SetReadOnlyColor(TColor color);
    bool ReadOnlyColorOnFocus() const { return m_readOnlyColorOnFocus; }
    void SetReadOnlyColorOnFocus(bool on);
    bool TabOnEnter() const { return m_tabOnEnter; }
    void SetTabOnEnter(bool on) { m_tabOnEnter = on; }
    TUiButtonHotTrackStyle HotTrackStyle() const { return m_hotTrackStyle; }
    void SetHotTrackStyle(TUiButtonHotTrackStyle style);

    virtual bool GetChecked() const = 0;
    virtual void SetChecked(bool checked) = 0;
    QSize GlyphSize() const;

    void AdjustSize() override { AdjustBounds(); }
    void ApplyFrameController() override;
    void DefineProperties(TFiler& filer) override;

protected:
    TUiCustomGlyphButton(int glyphCount, QWidget* parent);

    virtual void DrawGlyphImage(TCanvas& canvas, const TRect& rect) const = 0;
    /// The image list, while it holds images; until then the strip serves.
    const TImageList* GlyphImages() const;
    TBitmap CopyGlyphCell(int cell) const;
    /// Draws a custom glyph, with its two special colours replaced.
    void DrawCustomGlyph(TCanvas& canvas, QPoint topLeft, const TBitmap& glyph) const;
    bool UsingMouse() const { return m_usingMouse; }
    /// While the action changes the state, which raises no click.
    bool ClicksDisabled() const { return m_clicksDisabled; }

    TRect GetHotTrackRect() const override;
    void Paint(TCanvas& canvas) override;
    bool CanAutoSize(QSize&) const override { return false; }
    void Loaded() override { startSizing(); }
    void TextChanged() override;
    void FontChanged() override { TextChanged(); }
    void ActionChange(const TActionChange& change) override;
    void MouseDown(const TMouse& mouse) override;
    void MouseUp(const TMouse& mouse) override;
    void KeyPress(char32_t& character) override;

    bool event(QEvent* event) override;

private:
    bool glyphIsOnTheRight() const { return UseRightToLeftAlignment() == (m_alignment == taRightJustify); }
    void AdjustBounds();
    void startSizing();
    void glyphSourceChanged();

    TAlignment m_alignment = taRightJustify;
    TBitmap m_customGlyphs;
    bool m_useCustomGlyphs = false;
    TColor m_transparentColor = clOlive;
    TColor m_winMaskColor = clLime;
    TColor m_frameColor = clBtnShadow;
    TColor m_fillColor = clWindow;
    TColor m_focusColor = clWindow;
    TColor m_disabledColor = clBtnFace;
    bool m_readOnly = false;
    TColor m_readOnlyColor = clInfoBk;
    bool m_readOnlyColorOnFocus = false;
    bool m_tabOnEnter = false;
    TUiButtonHotTrackStyle m_hotTrackStyle = htsInterior;
    const int m_glyphCount;
    bool m_usingMouse = false;
    /// Once it is loaded or has its window, and so its first width.
    bool m_sizing = false;
    bool m_clicksDisabled = false;
    TImageListLink m_images{[this] { glyphSourceChanged(); }};
};
