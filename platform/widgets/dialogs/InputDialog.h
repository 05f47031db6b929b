#pragma once

#include "platform/widgets/dialogs/StandardDialog.h"

class QLineEdit;

/// The standard input box: a prompt, one line to type in, OK and Cancel.
class TInputDialog : public TStandardDialog {
    Q_OBJECT

public:
    TInputDialog(const QString& caption, const QString& prompt, const QString& answer);

    QString Answer() const;

private:
    QLineEdit* m_edit;
};

/// Asks for one line of text. Cancelling gives the default.
QString InputBox(const QString& caption, const QString& prompt, const QString& defaultAnswer);
