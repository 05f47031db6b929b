#pragma once

#include "controls/buttons/UiCustomGlyphButton.h"

inline namespace UiCheckBoxTypes {
Q_NAMESPACE

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };
Q_ENUM_NS(TCheckBoxState)

} // namespace UiCheckBoxTypes

/// A check box of two or three states. Every change of state raises `OnClick`, also one made by the program.
class TUiCustomCheckBox : public TUiCustomGlyphButton {
    Q_OBJECT
    Q_PROPERTY(bool Checked READ GetChecked WRITE SetChecked)
    Q_PROPERTY(bool AllowGrayed READ AllowGrayed WRITE SetAllowGrayed)
    Q_PROPERTY(TCheckBoxState State READ State WRITE SetState)

public:
    explicit TUiCustomCheckBox(QWidget* parent = nullptr);

    bool AllowGrayed() const { return m_allowGrayed; }
    void SetAllowGrayed(bool on) { m_allowGrayed = on; }
    TCheckBoxState State() const { return m_state; }
    void SetState(TCheckBoxState state);
    bool GetChecked() const override { return m_state == cbChecked; }
    void SetChecked(bool checked) override { SetState(checked ? cbChecked : cbUnchecked); }

protected:
    void ClickButton() override;
    void DrawGlyphImage(TCanvas& canvas, const TRect& rect) const override;
    void KeyDown(int& key, Qt::KeyboardModifiers modifiers) override;
    void KeyUp(int& key, Qt::KeyboardModifiers modifiers) override;
    void DoExit() override;
    bool DialogChar(char32_t character) override;

private:
    TBitmap customGlyph() const;

    bool m_allowGrayed = false;
    TCheckBoxState m_state = cbUnchecked;
    bool m_keyToggle = false;
};

class TUiCheckBox : public TUiCustomCheckBox {
    Q_OBJECT

public:
    using TUiCustomCheckBox::TUiCustomCheckBox;
};
