#pragma once

#include "controls/buttons/UiButton.h"
#include "platform/widgets/graphics/ImageList.h"

inline namespace UiBitBtnTypes {
Q_NAMESPACE

enum TBitBtnKind { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll };
Q_ENUM_NS(TBitBtnKind)

enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
Q_ENUM_NS(TButtonLayout)

} // namespace UiBitBtnTypes

/// A push button with a picture: an image of a list, or a glyph of up to four cells (up, disabled, down, latched).
class TUiBitBtn : public TUiButton {
    Q_OBJECT
    Q_PROPERTY(TBitBtnKind Kind READ Kind WRITE SetKind)
    Q_PROPERTY(TImageList* Images READ Images WRITE SetImages)
    Q_PROPERTY(QImage Glyph READ Glyph WRITE SetGlyph)
    Q_PROPERTY(int NumGlyphs READ NumGlyphs WRITE SetNumGlyphs)
    Q_PROPERTY(TButtonLayout Layout READ Layout WRITE SetLayout)
    Q_PROPERTY(int Margin READ Margin WRITE SetMargin)
    Q_PROPERTY(int Spacing READ Spacing WRITE SetSpacing)
    Q_PROPERTY(int ImageIndex READ ImageIndex WRITE SetImageIndex)
    Q_PROPERTY(int DisabledIndex READ DisabledIndex WRITE SetDisabledIndex)

public:
    using TUiButton::TUiButton;

    /// A standard button. It turns into `bkCustom` as soon as its role, result or glyph is changed.
    TBitBtnKind Kind() const;
    void SetKind(TBitBtnKind kind);
    TImageList* Images() const { return m_images.get(); }
    void SetImages(TImageList* images) { m_images.set(images); }
    TBitmap Glyph() const { return m_glyph; }
    void SetGlyph(const TBitmap& glyph);
    int NumGlyphs() const { return m_numGlyphs; }
    void SetNumGlyphs(int count);
    TButtonLayout Layout() const { return m_layout; }
    void SetLayout(TButtonLayout layout);
    /// -1 centres picture and caption above each other.
    int Margin() const { return m_margin; }
    void SetMargin(int margin);
    int Spacing() const { return m_spacing; }
    void SetSpacing(int spacing);
    int ImageIndex() const { return m_imageIndex; }
    void SetImageIndex(int index);
    int DisabledIndex() const { return m_disabledIndex; }
    void SetDisabledIndex(int index);

    void ChangeScale(int numerator, int denominator);
    void DefineProperties(TFiler& filer) override;

protected:
    QSize GetGlyphSize() const;
    virtual TRect GetGlyphRect() const;
    void DrawImage(TCanvas& canvas, const TRect& rect) const;
    void DrawGlyph(TCanvas& canvas, const TRect& rect) const;
    TButtonLayout EffectiveLayout() const;

    TRect GetCaptionRect() const override;
    void DrawButtonCaption(TCanvas& canvas) const override;
    void ActionChange(const TActionChange& change) override;

private:
    bool hasImage() const { return Images() && m_imageIndex != -1; }
    int centringOffset() const;

    TBitmap m_glyph;
    int m_numGlyphs = 1;
    TButtonLayout m_layout = blGlyphLeft;
    int m_margin = 2;
    int m_spacing = 4;
    int m_imageIndex = -1;
    int m_disabledIndex = -1;
    mutable TBitBtnKind m_kind = bkCustom;
    bool m_glyphModified = false;
    TImageListLink m_images{[this] { update(); }};
};
