#pragma once

#include "controls/common/EditTypes.h"
#include "controls/common/UiFramed.h"
#include "controls/common/UiInvalidKeyBeep.h"
#include "platform/system/Exception.h"

#include <QLineEdit>

/// The text of an edit does not fit its mask.
class EMaskError : public Exception {
public:
    using Exception::Exception;
};

/// The framed single-line edit, with a text hint and, for its descendants, a drop-down button.
class TUiCustomEdit : public TUiFramed<QLineEdit>, public TUiInvalidKeyBeep {
    Q_OBJECT
    PUBLISH_FRAMING
    PUBLISH_READ_ONLY
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(int MaxLength READ MaxLength WRITE SetMaxLength)
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(bool AutoSelect READ AutoSelect WRITE SetAutoSelect)
    Q_PROPERTY(TEditCharCase CharCase READ CharCase WRITE SetCharCase)
    Q_PROPERTY(bool HideSelection READ HideSelection WRITE SetHideSelection)
    Q_PROPERTY(TImeMode ImeMode READ ImeMode WRITE SetImeMode)
    Q_PROPERTY(QString ImeName READ ImeName WRITE SetImeName)
    Q_PROPERTY(bool OEMConvert READ OEMConvert WRITE SetOEMConvert)
    Q_PROPERTY(QChar PasswordChar READ PasswordChar WRITE SetPasswordChar)
    Q_PROPERTY(bool TabOnEnter READ TabOnEnter WRITE SetTabOnEnter)
    Q_PROPERTY(QString TextHint READ TextHint WRITE SetTextHint)
    Q_PROPERTY(bool TextHintVisibleOnFocus READ TextHintVisibleOnFocus WRITE SetTextHintVisibleOnFocus)

public:
    explicit TUiCustomEdit(QWidget* parent = nullptr);

    QString Text() const { return text(); }
    void SetText(const QString& text);
    /// 0 is no limit.
    int MaxLength() const { return maxLength() == INT_MAX ? 0 : maxLength(); }
    void SetMaxLength(int length) { setMaxLength(length > 0 ? length : INT_MAX); }
    bool IsReadOnly() const override { return isReadOnly(); }
    void SetReadOnly(bool readOnly);
    /// In the notation of `QLineEdit::inputMask`; the text is checked against it on leaving.
    void SetEditMask(const QString& mask) { setInputMask(mask); }
    void ValidateEdit();

    TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TAlignment alignment);
    bool AutoSelect() const { return m_autoSelect; }
    void SetAutoSelect(bool on) { m_autoSelect = on; }
    TEditCharCase CharCase() const { return m_charCase; }
    void SetCharCase(TEditCharCase charCase);
    bool HideSelection() const { return m_hideSelection; }
    void SetHideSelection(bool on) { m_hideSelection = on; }
    TImeMode ImeMode() const { return m_imeMode; }
    void SetImeMode(TImeMode mode);
    // Kept for the layouts that name them. The input method is the desktop's to choose, and text is Unicode
    // throughout, so neither changes anything here.
    QString ImeName() const { return m_imeName; }
    void SetImeName(const QString& name) { m_imeName = name; }
    bool OEMConvert() const { return m_oemConvert; }
    void SetOEMConvert(bool on) { m_oemConvert = on; }
    QChar PasswordChar() const { return m_passwordChar; }
    void SetPasswordChar(QChar character);
    bool TabOnEnter() const { return m_tabOnEnter; }
    void SetTabOnEnter(bool on) { m_tabOnEnter = on; }
    QString TextHint() const { return m_textHint; }
    void SetTextHint(const QString& hint);
    bool TextHintVisibleOnFocus() const { return m_textHintVisibleOnFocus; }
    void SetTextHintVisibleOnFocus(bool on);
    bool FlatButtons() const { return m_flatButtons; }
    void SetFlatButtons(bool on);
    TColor FlatButtonColor() const { return m_flatButtonColor; }
    void SetFlatButtonColor(TColor color);
    bool ButtonRequested() const { return m_buttonRequested; }
    void SetButtonRequested(bool on);

    bool ButtonShowing() const { return m_buttonRequested && !isReadOnly(); }

public Q_SLOTS:
    // While read-only both do nothing; Qt's own cut, which a caller may reach past this one, would still fill the
    // clipboard.
    void paste();
    void cut();

Q_SIGNALS:
    void OnChange();
    /// A message that the handler sets replaces the standard one.
    void OnMaskError(QString& message);
    void OnDropDown();
    void OnCloseUp();

protected:
    virtual void Change() { Q_EMIT OnChange(); }
    virtual void DropDown() { Q_EMIT OnDropDown(); }

    void RepaintFrame() override { update(); }
    bool CanAutoSize(QSize& size) const override;
    void Loaded() override;
    void FontChanged() override { AdjustSize(); }
    void BiDiModeChanged() override { updateLayout(); }
    void ThemeChanged() override;
    void DoEnter() override;
    void DoExit() override;
    void KeyDown(int& key, Qt::KeyboardModifiers modifiers) override;
    void KeyPress(char32_t& character) override;

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void UpdateTextHint();
    void updateLayout();
    bool isOnButton(QPoint position) const;
    void runDropDown();

    TAlignment m_alignment = taLeftJustify;
    bool m_autoSelect = true;
    TEditCharCase m_charCase = ecNormal;
    bool m_hideSelection = true;
    TImeMode m_imeMode = imDontCare;
    QString m_imeName;
    bool m_oemConvert = false;
    QChar m_passwordChar;
    bool m_tabOnEnter = false;
    QString m_textHint;
    bool m_textHintVisibleOnFocus = false;
    bool m_flatButtons = false;
    TColor m_flatButtonColor = clBtnFace;
    bool m_buttonRequested = false;
    bool m_dropDownActive = false;
    /// As the last change left it.
    QString m_changedText;
};

/// The edit that layouts name: the custom edit with nothing added.
class TUiEdit : public TUiCustomEdit {
    Q_OBJECT

public:
    using TUiCustomEdit::TUiCustomEdit;
};
