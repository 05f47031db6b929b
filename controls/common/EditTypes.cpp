#include "controls/common/EditTypes.h"

#include "controls/common/UiServices.h"

#include <QLineEdit>
#include <QValidator>

namespace {

/// What a field lets into its text: letters in its case, and, if asked to, nothing that a paste or cut brings while it
/// is read-only. Qt's own paste and cut ask it too, also when they are called past the control's.
class FieldValidator : public QValidator {
public:
    explicit FieldValidator(QLineEdit& field)
        : QValidator(&field)
        , m_field(field)
        , m_shown(field.text())
    {
        connect(&field, &QLineEdit::textChanged, this, [this](const QString& text) { m_shown = text; });
    }

    TEditCharCase charCase = ecNormal;
    bool keepsReadOnlyText = false;

    State validate(QString& text, int&) const override
    {
        // Qt's undo does nothing in a read-only field, so the text that it showed is put back whole. Setting the text
        // leaves a field unmodified: what the program puts in is taken.
        if (keepsReadOnlyText && m_field.isReadOnly() && m_field.isModified())
            text = m_shown;
        else if (charCase != ecNormal)
            text = charCase == ecUpperCase ? text.toUpper() : text.toLower();
        return Acceptable;
    }

private:
    const QLineEdit& m_field;
    QString m_shown;
};

FieldValidator& validatorOf(QLineEdit& field)
{
    if (auto* validator = dynamic_cast<FieldValidator*>(const_cast<QValidator*>(field.validator())))
        return *validator;
    auto* validator = new FieldValidator(field);
    field.setValidator(validator);
    return *validator;
}

} // namespace

void forceCharCase(QLineEdit& edit, TEditCharCase charCase)
{
    validatorOf(edit).charCase = charCase;
    if (charCase != ecNormal)
        edit.setText(edit.text());
}

void keepReadOnlyTextUnchanged(QLineEdit& field)
{
    validatorOf(field).keepsReadOnlyText = true;
}

QString withoutLastCharacter(const QString& text)
{
    return text.left(text.size() - (text.size() >= 2 && IsLeadByteChar(text[text.size() - 2]) ? 2 : 1));
}

bool isNavigationKey(int key)
{
    return key >= Qt::Key_Home && key <= Qt::Key_PageDown;
}
