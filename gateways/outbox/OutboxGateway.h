#pragma once

#include "core/contract/Interfaces.h"

#include <atomic>

/// A gateway that reaches no phone: it puts each message in a folder.
class OutboxGateway : public TInterfacedObject<IGateway> {
public:
    QString getName() override { return "Local outbox"; }
    Ref<IAccount> createAccount() override;
    Ref<IAccountSettingsFrame> createSettingsFrame(QWidget* owner) override;
    void setProgressCallback(TProgressCallback callback) override;
    void setMessageDialogCallback(TMessageDialogCallback callback) override { m_dialog = std::move(callback); }
    bool wasAborted() override { return m_aborted; }

    // For the account that is sending; there is one send at a time.
    void reportProgress(const QString& text, int percent) const;
    bool confirm(const QString& question) const;
    void abort() { m_aborted = true; }

private:
    TProgressCallback m_progress;
    TMessageDialogCallback m_dialog;
    std::atomic<bool> m_aborted = false;
};
