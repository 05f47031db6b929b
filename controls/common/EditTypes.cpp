#include "controls/common/EditTypes.h"

#include "controls/common/UiServices.h"

#include <QLineEdit>
#include <QValidator>

namespace {

class CaseValidator : public QValidator {
public:
    CaseValidator(bool upper, QObject* parent)
        : QValidator(parent)
        , m_upper(upper)
    {
    }

    State validate(QString& text, int&) const override
    {
        text = m_upper ? text.toUpper() : text.toLower();
        return Acceptable;
    }

private:
    bool m_upper;
};

} // namespace

void forceCharCase(QLineEdit& edit, TEditCharCase charCase)
{
    delete edit.validator();
    if (charCase == ecNormal)
        return;
    edit.setValidator(new CaseValidator(charCase == ecUpperCase, &edit));
    edit.setText(edit.text());
}

QString withoutLastCharacter(const QString& text)
{
    return text.left(text.size() - (text.size() >= 2 && IsLeadByteChar(text[text.size() - 2]) ? 2 : 1));
}

bool isNavigationKey(int key)
{
    return key >= Qt::Key_Home && key <= Qt::Key_PageDown;
}
