#pragma once

#include "core/contract/Interfaces.h"
#include "platform/system/Exception.h"
#include "platform/system/Thread.h"

struct TSendingResult {
    bool success = false;
    QString errorMessage;
};

/// Runs one send of an account.
class TSendingThread : public TThread {
public:
    TSendingThread(Ref<IAccount> account, TContactSet recipients, QString text)
        : m_account(std::move(account))
        , m_recipients(std::move(recipients))
        , m_text(std::move(text))
    {
    }

    /// Only once the thread has ended.
    TSendingResult getResult() const { return m_result; }

private:
    void Execute() override
    {
        try {
            m_account->sendSms(m_text, m_recipients);
            m_result.success = true;
        } catch (...) {
            m_result.errorMessage = currentExceptionMessage();
        }
    }

    const Ref<IAccount> m_account;
    const TContactSet m_recipients;
    const QString m_text;
    TSendingResult m_result;
};
