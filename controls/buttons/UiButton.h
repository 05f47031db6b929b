#pragma once

#include "controls/buttons/UiCustomButton.h"
#include "platform/widgets/forms/ModalResult.h"

/// The push button: themed, hot-tracking or classic. It can answer Enter or Escape, close a modal form, and latch in a
/// group with its siblings.
class TUiButton : public TUiCustomButton {
    Q_OBJECT
    Q_PROPERTY(TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(int GroupIndex READ GroupIndex WRITE SetGroupIndex)
    Q_PROPERTY(bool AllowAllUp READ AllowAllUp WRITE SetAllowAllUp)
    Q_PROPERTY(bool Down READ Down WRITE SetDown)
    Q_PROPERTY(bool Cancel READ Cancel WRITE SetCancel)
    Q_PROPERTY(bool Default READ Default WRITE SetDefault)
    Q_PROPERTY(int ModalResult READ ModalResult WRITE SetModalResult)
    Q_PROPERTY(bool DropDownOnEnter READ DropDownOnEnter WRITE SetDropDownOnEnter)
    Q_PROPERTY(TColor FrameColor READ FrameColor WRITE SetFrameColor)
    Q_PROPERTY(bool ShowDownPattern READ ShowDownPattern WRITE SetShowDownPattern)
    Q_PROPERTY(bool ShowFocusRect READ ShowFocusRect WRITE SetShowFocusRect)

public:
    explicit TUiButton(QWidget* parent = nullptr);

    TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TAlignment alignment);
    int GroupIndex() const { return m_groupIndex; }
    void SetGroupIndex(int index);
    bool AllowAllUp() const { return m_allowAllUp; }
    void SetAllowAllUp(bool on);
    bool Down() const { return m_down; }
    void SetDown(bool on);
    bool Cancel() const { return m_cancel; }
    void SetCancel(bool on) { m_cancel = on; }
    bool Default() const { return m_default; }
    void SetDefault(bool on);
    int ModalResult() const { return m_modalResult; }
    void SetModalResult(int result) { m_modalResult = result; }
    bool DropDownOnEnter() const { return m_dropDownOnEnter; }
    void SetDropDownOnEnter(bool on) { m_dropDownOnEnter = on; }
    TColor FrameColor() const { return m_frameColor; }
    void SetFrameColor(TColor color);
    bool ShowDownPattern() const { return m_showDownPattern; }
    void SetShowDownPattern(bool on);
    bool ShowFocusRect() const { return m_showFocusRect; }
    void SetShowFocusRect(bool on);

    /// Whether Enter would press it.
    bool Active() const;

    void SetHotTrack(bool on) override;
    void Click() override;
    void DefineProperties(TFiler& filer) override;

protected:
    virtual TRect GetCaptionRect() const;
    virtual void DrawButtonCaption(TCanvas& canvas) const;
    /// During a click by Enter or Escape, unless `DropDownOnEnter` is on.
    bool IsKeyClick() const { return m_keyClick; }

    void ClickButton() override;
    void EraseBackground(TCanvas&) override {}
    void Paint(TCanvas& canvas) override;
    void KeyDown(int& key, Qt::KeyboardModifiers modifiers) override;
    void KeyUp(int& key, Qt::KeyboardModifiers modifiers) override;
    bool DialogKey(int key, Qt::KeyboardModifiers modifiers) override;
    bool DialogChar(char32_t character) override;
    void FocusChanged(QWidget*) override { update(); }

    void focusOutEvent(QFocusEvent* event) override;
    void customEvent(QEvent* event) override;

private:
    bool isPressed() const { return m_down || ShowDown(); }
    TRect drawFace(TCanvas& canvas) const;
    void sendGroupMessage();

    TAlignment m_alignment = taCenter;
    int m_groupIndex = 0;
    bool m_allowAllUp = false;
    bool m_down = false;
    bool m_cancel = false;
    bool m_default = false;
    int m_modalResult = mrNone;
    bool m_dropDownOnEnter = true;
    TColor m_frameColor = cl3DDkShadow;
    bool m_showDownPattern = true;
    bool m_showFocusRect = true;
    bool m_keyToggle = false;
    bool m_keyClick = false;
    bool m_clicking = false;
};
