#pragma once

#include "platform/widgets/controls/ControlOn.h"
#include "platform/widgets/forms/ModalResult.h"

#include <QPushButton>

/// The plain push button of the standard dialogs.
class TButton : public TControlOn<QPushButton> {
    Q_OBJECT
    PUBLISH_CONTROL
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(bool Default READ isDefault WRITE setDefault)
    Q_PROPERTY(bool Cancel READ Cancel WRITE SetCancel)
    Q_PROPERTY(int ModalResult READ ModalResult WRITE SetModalResult)

public:
    explicit TButton(QWidget* parent = nullptr);

    bool Cancel() const { return m_cancel; }
    void SetCancel(bool cancel) { m_cancel = cancel; }
    TModalResult ModalResult() const { return m_modalResult; }
    void SetModalResult(TModalResult result) { m_modalResult = result; }

    void Click() override;

protected:
    void TextChanged() override { setText(Caption()); }
    void UpdatePalette() override {}
    bool WantsKey(const QKeyEvent&) const override { return false; }
    bool DialogKey(int key, Qt::KeyboardModifiers modifiers) override;
    bool DialogChar(char32_t character) override;

private:
    bool m_cancel = false;
    TModalResult m_modalResult = mrNone;
};
