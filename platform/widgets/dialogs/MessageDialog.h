#pragma once

#include "platform/widgets/dialogs/DialogTypes.h"
#include "platform/widgets/dialogs/StandardDialog.h"

class TLabel;
class TScrollBox;

/// The standard message box. Its text is plain, and its buttons stand in the order of `TMsgDlgBtn`.
class TMessageDialog : public TStandardDialog {
    Q_OBJECT

public:
    TMessageDialog(const QString& message, TMsgDlgType type, TMsgDlgButtons buttons);

    QString Message() const;
    TMsgDlgType Type() const { return m_type; }

private:
    void addIcon();
    void addButtons(TMsgDlgButtons buttons);
    void arrange();

    QString m_message;
    TMsgDlgType m_type;
    TScrollBox* m_textBox;
    TLabel* m_text;
};
