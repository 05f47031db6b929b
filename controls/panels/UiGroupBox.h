#pragma once

#include "controls/panels/UiCustomPanel.h"

inline namespace UiGroupBoxTypes {
Q_NAMESPACE

enum TUiGroupBoxStyle { gsStandard, gsCustom, gsTopLine, gsFlat, gsBanner, gsUnderline };
Q_ENUM_NS(TUiGroupBoxStyle)

} // namespace UiGroupBoxTypes

/// A panel whose caption heads a frame, in one of six styles; `gsCustom` is the panel's own look.
class TUiCustomGroupBox : public TUiCustomPanel {
    Q_OBJECT
    Q_PROPERTY(int BannerHeight READ BannerHeight WRITE SetBannerHeight)
    Q_PROPERTY(TUiGroupBoxStyle GroupStyle READ GroupStyle WRITE SetGroupStyle)

public:
    explicit TUiCustomGroupBox(QWidget* parent = nullptr);

    /// 0 derives it from the font.
    int BannerHeight() const { return m_bannerHeight; }
    void SetBannerHeight(int height);
    TUiGroupBoxStyle GroupStyle() const { return m_groupStyle; }
    void SetGroupStyle(TUiGroupBoxStyle style);

    void ApplyFrameController() override;

protected:
    void EraseBackground(TCanvas& canvas) override;
    void Paint(TCanvas& canvas) override;
    void AdjustClientRect(TRect& rect) const override;
    void FontChanged() override { bordersChanged(); }
    bool DialogChar(char32_t character) override;

private:
    bool isThemed() const { return UseThemes() && (m_groupStyle == gsStandard || m_groupStyle == gsFlat); }
    TRect captionRect() const;
    void drawFrame(TCanvas& canvas, const TRect& frame) const;
    void drawBanner(TCanvas& canvas, const TRect& rect) const;

    int m_bannerHeight = 0;
    TUiGroupBoxStyle m_groupStyle = gsFlat;
};

class TUiGroupBox : public TUiCustomGroupBox {
    Q_OBJECT

public:
    using TUiCustomGroupBox::TUiCustomGroupBox;
};
