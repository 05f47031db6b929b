#include "controls/edits/UiRichEdit.h"

#include "platform/widgets/forms/Form.h"

TUiRichEdit::TUiRichEdit(QWidget* parent)
    : TUiTextEditor(parent)
{
    connect(this, &QTextEdit::selectionChanged, this, [this] { guarded([this] { NotifyClipboard(); }); });
}

void TUiRichEdit::EnabledChanged()
{
    if (TForm* form = ParentForm(); form && !Enabled())
        form->DefocusControl(*this);
    TUiTextEditor::EnabledChanged();
}
