#include "controls/edits/UiEdit.h"

#include "controls/common/UiServices.h"
#include "controls/drawing/DropDownButton.h"
#include "platform/system/SystemFacts.h"
#include "platform/widgets/graphics/Themes.h"

#include <QApplication>
#include <QProxyStyle>
#include <QScopeGuard>

namespace {

/// Qt takes the character that hides a password from the style.
class PasswordStyle : public QProxyStyle {
public:
    explicit PasswordStyle(TUiCustomEdit& edit)
        : QProxyStyle(QApplication::style()->name())
        , m_character(edit.PasswordChar())
    {
        setParent(&edit);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* more) const override
    {
        return hint == SH_LineEdit_PasswordCharacter ? m_character.unicode()
                                                     : QProxyStyle::styleHint(hint, option, widget, more);
    }

private:
    QChar m_character;
};

} // namespace

TUiCustomEdit::TUiCustomEdit(QWidget* parent)
    : TUiFramed(parent)
{
    keepReadOnlyTextUnchanged(*this);
    SetMaxLength(0);
    SetAutoSize(true);
    SetWidth(121);
    updateLayout();
    // A paste that a read-only edit put back leaves the text as it was, and so changed nothing.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (assign(m_changedText, text))
            guarded([this] { Change(); });
    });
}

void TUiCustomEdit::SetAlignment(TAlignment alignment)
{
    if (assign(m_alignment, alignment))
        updateLayout();
}

void TUiCustomEdit::SetCharCase(TEditCharCase charCase)
{
    if (assign(m_charCase, charCase))
        forceCharCase(*this, charCase);
}

void TUiCustomEdit::SetImeMode(TImeMode mode)
{
    if (assign(m_imeMode, mode))
        setAttribute(Qt::WA_InputMethodEnabled, mode != imDisable);
}

void TUiCustomEdit::SetTextHint(const QString& hint)
{
    if (assign(m_textHint, hint))
        UpdateTextHint();
}

void TUiCustomEdit::SetTextHintVisibleOnFocus(bool on)
{
    if (assign(m_textHintVisibleOnFocus, on))
        UpdateTextHint();
}

void TUiCustomEdit::SetFlatButtons(bool on)
{
    if (assign(m_flatButtons, on))
        update();
}

void TUiCustomEdit::SetFlatButtonColor(TColor color)
{
    if (assign(m_flatButtonColor, color))
        update();
}

void TUiCustomEdit::SetButtonRequested(bool on)
{
    if (assign(m_buttonRequested, on))
        updateLayout();
}

void TUiCustomEdit::SetText(const QString& text)
{
    if (text == Text())
        return;
    setText(text);
    // A text that is too long shows its beginning.
    if (!hasFocus())
        setCursorPosition(0);
}

void TUiCustomEdit::SetReadOnly(bool readOnly)
{
    setReadOnly(readOnly);
    updateLayout();
    UpdateColors();
}

void TUiCustomEdit::paste()
{
    if (!isReadOnly())
        QLineEdit::paste();
}

void TUiCustomEdit::cut()
{
    if (!isReadOnly())
        QLineEdit::cut();
}

void TUiCustomEdit::SetPasswordChar(QChar character)
{
    if (!assign(m_passwordChar, character))
        return;
    setStyle(character.isNull() ? nullptr : new PasswordStyle(*this));
    setEchoMode(character.isNull() ? Normal : Password);
}

void TUiCustomEdit::ValidateEdit()
{
    if (hasAcceptableInput() || !isModified())
        return;
    QString message;
    Q_EMIT OnMaskError(message);
    SetFocus();
    throw EMaskError(message.isEmpty() ? "Invalid input value." : message);
}

void TUiCustomEdit::UpdateTextHint()
{
    const bool shows = IsWindowsVersion(5) && ThemesEnabled() && (m_textHintVisibleOnFocus || !hasFocus());
    setPlaceholderText(shows ? m_textHint : QString());
}

void TUiCustomEdit::updateLayout()
{
    const bool mirrored = UseRightToLeftAlignment();
    const int button = ButtonShowing() ? scrollBarWidth : 0;
    setTextMargins(1 + (mirrored ? button : 0), 0, 1 + (mirrored ? 0 : button), 0);
    setAlignment(toQtAlignment(mirroredIf(mirrored, m_alignment)) | Qt::AlignVCenter);
    update();
}

bool TUiCustomEdit::CanAutoSize(QSize& size) const
{
    size.setHeight(std::max(TextHeight(Font()), 13) + 8);
    return true;
}

void TUiCustomEdit::Loaded()
{
    TUiFramed::Loaded();
    AdjustSize();
}

void TUiCustomEdit::ThemeChanged()
{
    UpdateTextHint();
    update();
}

void TUiCustomEdit::DoEnter()
{
    if (m_autoSelect && !QApplication::mouseButtons().testFlag(Qt::LeftButton))
        selectAll();
    TUiFramed::DoEnter();
}

void TUiCustomEdit::DoExit()
{
    ValidateEdit();
    TUiFramed::DoExit();
}

// Qt selects on Tab and deselects on leaving; given these reasons it does neither.
void TUiCustomEdit::focusInEvent(QFocusEvent* event)
{
    QFocusEvent plain(QEvent::FocusIn,
                      event->reason() == Qt::MouseFocusReason ? event->reason() : Qt::OtherFocusReason);
    TUiFramed::focusInEvent(&plain);
    UpdateTextHint();
}

void TUiCustomEdit::focusOutEvent(QFocusEvent* event)
{
    QFocusEvent keeping(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    TUiFramed::focusOutEvent(m_hideSelection ? event : &keeping);
    UpdateTextHint();
}

void TUiCustomEdit::KeyDown(int& key, Qt::KeyboardModifiers modifiers)
{
    TUiFramed::KeyDown(key, modifiers);
    if (!ButtonShowing() || (key != Qt::Key_F4 && (key != Qt::Key_Down || modifiers != Qt::AltModifier)))
        return;
    key = 0;
    runDropDown();
}

void TUiCustomEdit::KeyPress(char32_t& character)
{
    if (m_tabOnEnter && TurnEnterIntoTab(character))
        return;
    const bool versionFour = systemFacts().majorVersion == 4 && systemFacts().minorVersion == 0;
    if (versionFour && m_alignment == taRightJustify && character == U'\r')
        character = 0;
    else
        TUiFramed::KeyPress(character);
}

bool TUiCustomEdit::isOnButton(QPoint position) const
{
    return ButtonShowing() && DropDownButtonRect(size(), UseRightToLeftAlignment()).contains(position);
}

bool TUiCustomEdit::event(QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseMove)
        setCursor(isOnButton(static_cast<QMouseEvent*>(event)->pos()) ? Qt::ArrowCursor : Qt::IBeamCursor);
    if (type == QEvent::ContextMenu && isOnButton(static_cast<QContextMenuEvent*>(event)->pos()))
        return true;
    const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    if (!press || !isEnabled() || !isOnButton(static_cast<QMouseEvent*>(event)->pos()))
        return TUiFramed::event(event);

    if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        SetFocus();
        guarded([this] { runDropDown(); });
    }
    return true;
}

void TUiCustomEdit::runDropDown()
{
    const auto press = [this](bool down) {
        m_dropDownActive = down;
        update();
    };
    press(true);
    const auto release = qScopeGuard([&] { press(false); });
    DropDown();
    Q_EMIT OnCloseUp();
}

void TUiCustomEdit::paintEvent(QPaintEvent* event)
{
    TUiFramed::paintEvent(event);
    TCanvas canvas(this);
    if (HasCustomFrame() || !ThemesEnabled())
        DrawFrame(canvas, size());
    if (ButtonShowing()) {
        DrawDropDownButton(canvas, DropDownButtonRect(size(), UseRightToLeftAlignment()),
                           {m_flatButtons, IsHot(), m_dropDownActive, Enabled(), Color(), m_flatButtonColor});
    }
}
