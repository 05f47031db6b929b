#pragma once

#include "controls/common/UiTypes.h"
#include "platform/widgets/controls/CustomControl.h"

/// The base of the library's buttons: it tracks the mouse and draws a caption in one of four text styles.
class TUiCustomButton : public TCustomControl {
    Q_OBJECT
    Q_PROPERTY(TAction* Action READ Action WRITE SetAction)
    Q_PROPERTY(TAlignmentVertical AlignmentVertical READ AlignmentVertical WRITE SetAlignmentVertical)
    Q_PROPERTY(bool HotTrack READ HotTrack WRITE SetHotTrack)
    Q_PROPERTY(TColor HighlightColor READ HighlightColor WRITE SetHighlightColor)
    Q_PROPERTY(TColor HotTrackColor READ HotTrackColor WRITE SetHotTrackColor)
    Q_PROPERTY(TUiHotTrackColorType HotTrackColorType READ HotTrackColorType WRITE SetHotTrackColorType)
    Q_PROPERTY(bool LightTextStyle READ LightTextStyle WRITE SetLightTextStyle)
    Q_PROPERTY(TTextStyle TextStyle READ TextStyle WRITE SetTextStyle)
    Q_PROPERTY(TColor TextHighlightColor READ TextHighlightColor WRITE SetTextHighlightColor)
    Q_PROPERTY(TColor TextShadowColor READ TextShadowColor WRITE SetTextShadowColor)
    Q_PROPERTY(int TextShadowDepth READ TextShadowDepth WRITE SetTextShadowDepth)
    Q_PROPERTY(bool ThemeAware READ ThemeAware WRITE SetThemeAware)
    Q_PROPERTY(int HelpContext READ HelpContext WRITE SetHelpContext)

public:
    explicit TUiCustomButton(QWidget* parent = nullptr);

    TAlignmentVertical AlignmentVertical() const { return m_alignmentVertical; }
    void SetAlignmentVertical(TAlignmentVertical vertical);
    bool HotTrack() const { return m_hotTrack; }
    virtual void SetHotTrack(bool on);
    TColor HighlightColor() const { return m_highlightColor; }
    void SetHighlightColor(TColor color);
    TColor HotTrackColor() const { return m_hotTrackColor; }
    void SetHotTrackColor(TColor color) { m_hotTrackColor = color; }
    TUiHotTrackColorType HotTrackColorType() const { return m_hotTrackColorType; }
    void SetHotTrackColorType(TUiHotTrackColorType type) { m_hotTrackColorType = type; }
    bool LightTextStyle() const { return m_lightTextStyle; }
    void SetLightTextStyle(bool on);
    TTextStyle TextStyle() const { return m_textStyle; }
    void SetTextStyle(TTextStyle style);
    TColor TextHighlightColor() const { return m_textHighlightColor; }
    void SetTextHighlightColor(TColor color);
    TColor TextShadowColor() const { return m_textShadowColor; }
    void SetTextShadowColor(TColor color);
    int TextShadowDepth() const { return m_textShadowDepth; }
    void SetTextShadowDepth(int depth);
    bool ThemeAware() const { return m_themeAware; }
    void SetThemeAware(bool on);
    bool Transparent() const { return m_transparent; }
    void SetTransparent(bool on);
    /// The number of the help topic, for a program that has help to show.
    int HelpContext() const { return m_helpContext; }
    void SetHelpContext(int context) { m_helpContext = context; }

    bool UseThemes() const;

protected:
    static constexpr int captionFormat = Qt::TextWordWrap | Qt::TextExpandTabs | Qt::TextShowMnemonic;

    /// The user has pressed and released the button.
    virtual void ClickButton() = 0;
    virtual TRect GetHotTrackRect() const { return ClientRect(); }
    void InvalidateState() { update(); }
    void DrawCaptionText(TCanvas& canvas, TRect rect, int format) const;
    int CaptionHeight(int width) const;

    /// Whether it looks pressed at this moment.
    bool ShowDown() const { return m_showDown; }
    void SetShowDown(bool down);
    bool MouseOver() const { return m_mouseOver; }

    void EraseBackground(TCanvas& canvas) override;
    void MouseDown(const TMouse& mouse) override;
    void MouseMove(const TMouse& mouse) override;
    void MouseUp(const TMouse& mouse) override;
    void MouseEnter() override;
    void MouseLeave() override;

    void focusInEvent(QFocusEvent*) override { update(); }
    void focusOutEvent(QFocusEvent*) override { update(); }
    bool focusNextPrevChild(bool next) override;

private:
    void setMouseOver(bool over);

    TAlignmentVertical m_alignmentVertical = avCenter;
    bool m_hotTrack = false;
    TColor m_highlightColor = clHighlight;
    TColor m_hotTrackColor = RGB(0xF0, 0x9B, 0x14);
    TUiHotTrackColorType m_hotTrackColorType = htctActual;
    bool m_lightTextStyle = false;
    TTextStyle m_textStyle = tsNormal;
    TColor m_textHighlightColor = clBtnHighlight;
    TColor m_textShadowColor = clBtnShadow;
    int m_textShadowDepth = 2;
    bool m_themeAware = true;
    bool m_transparent = false;
    int m_helpContext = 0;
    bool m_dragging = false;
    bool m_showDown = false;
    bool m_mouseOver = false;
};
