#include "platform/widgets/standard/Button.h"

#include "platform/widgets/controls/Keys.h"
#include "platform/widgets/forms/Form.h"

TButton::TButton(QWidget* parent)
    : TControlOn(parent)
{
    SetSize(75, 25);
    SetClickEvents(false);
    SetDoubleClicks(false);
    connect(this, &QPushButton::clicked, this, [this] { guarded([this] { Click(); }); });
}

void TButton::Click()
{
    if (TForm* form = ParentForm())
        form->SetModalResult(m_modalResult);
    TControlOn::Click();
}

bool TButton::DialogKey(int key, Qt::KeyboardModifiers modifiers)
{
    // Enter belongs to the focused button, and to the default one only while no button has the focus.
    const auto* focusedButton = qobject_cast<QPushButton*>(window()->focusWidget());
    const bool active = focusedButton ? focusedButton == this : isDefault();
    const bool meant = (isEnterKey(key) && active) || (key == Qt::Key_Escape && m_cancel);
    if (!meant || modifiers & ~Qt::KeypadModifier || !CanFocus())
        return false;
    Click();
    return true;
}

bool TButton::DialogChar(char32_t character)
{
    if (!IsAccel(character, Caption()) || !CanFocus())
        return false;
    Click();
    return true;
}
