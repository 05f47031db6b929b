#pragma once

#include "OutboxGateway.h"
#include "core/contract/AccountBase.h"

struct OutboxSettings {
    QString folder;
    /// How many messages the folder takes before a send asks.
    int allowance = 100;
};

/// A folder that receives one file for each message and recipient.
class OutboxAccount : public TAccountBase {
public:
    explicit OutboxAccount(OutboxGateway& gateway);

    OutboxSettings settings() const;
    void setSettings(const OutboxSettings& settings);

    int getFreeSmsCount() override;
    void splitLongSms(const QString& text, TStringArray& parts) override;
    void splitSms(const QString& text, TStringArray& parts) override;
    void loadSettings(const TIniFile& file) override;
    void saveSettings(TIniFile& file) override;
    void load() override;
    bool isLoading() override { return m_loading; }
    bool isLoaded() override { return m_loaded; }
    /// Making a folder is over before it could be stopped.
    void abortLoading() override {}
    void settingsChanged() override { m_loaded = false; }
    void sendSms(const QString& text, const TContactSet& recipients) override;
    void abortSending() override { m_gateway.abort(); }

private:
    OutboxGateway& m_gateway;
    mutable std::mutex m_mutex; ///< The main thread may change the settings while a worker reads them.
    OutboxSettings m_settings;
    std::atomic<bool> m_loading = false;
    std::atomic<bool> m_loaded = false;
};
