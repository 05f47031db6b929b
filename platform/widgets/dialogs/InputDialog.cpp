#include "platform/widgets/dialogs/InputDialog.h"

#include "platform/widgets/standard/Button.h"
#include "platform/widgets/standard/Label.h"

#include <QLineEdit>

TInputDialog::TInputDialog(const QString& caption, const QString& prompt, const QString& answer)
    : m_edit(new QLineEdit(answer, ClientWidget()))
{
    SetCaption(caption);
    auto* label = new TLabel(this);
    label->SetCaption(prompt);
    label->move(margin, margin);
    m_edit->setGeometry(margin, label->BoundsRect().Bottom + 4, std::max(246, label->Width()), 21);
    m_edit->selectAll();

    AddButton("OK", mrOk).setDefault(true);
    AddButton("Cancel", mrCancel).SetCancel(true);
    FitAround({margin + m_edit->width(), m_edit->y() + m_edit->height()});
}

QString TInputDialog::Answer() const
{
    return m_edit->text();
}

QString InputBox(const QString& caption, const QString& prompt, const QString& defaultAnswer)
{
    TInputDialog dialog(caption, prompt, defaultAnswer);
    return dialog.ShowModal() == mrOk ? dialog.Answer() : defaultAnswer;
}
