#pragma once

#include "platform/widgets/forms/Form.h"

class TButton;

/// What the message dialog and the input box share: a fixed frame, and a centred row of buttons below the content.
class TStandardDialog : public TForm {
    Q_OBJECT

public:
    /// In the order in which they were made, from left to right.
    const QList<TButton*>& Buttons() const { return m_buttons; }

protected:
    static constexpr int margin = 12;

    TStandardDialog();

    TButton& AddButton(const QString& caption, TModalResult result);
    /// Sizes the dialog for content that reaches to the given point, and places the buttons.
    void FitAround(QPoint contentEnd);

private:
    QList<TButton*> m_buttons;
};
