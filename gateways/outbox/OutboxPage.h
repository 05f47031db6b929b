#pragma once

#include "core/contract/Interfaces.h"

class QLineEdit;
class QSpinBox;

/// Edits an outbox's folder and allowance.
class OutboxPage : public TInterfacedObject<IAccountSettingsFrame> {
public:
    explicit OutboxPage(QWidget* owner);

    QWidget* getControl() override { return m_page; }
    bool validate() override;
    void loadFromAccount(const Ref<IAccount>& account) override;
    void saveToAccount(const Ref<IAccount>& account) override;

private:
    // The owner frees the widgets.
    QWidget* m_page;
    QLineEdit* m_folder;
    QSpinBox* m_allowance;
};
