#include "core/contract/AccountBase.h"
#include "platform/system/IniFile.h"
#include "tests/gateways/GatewayScript.h"

#include <QScopeGuard>
#include <QWidget>

namespace {

/// Splits at 10 and at 20 characters, and starts with 7 free messages.
class ScriptedAccount : public TAccountBase {
public:
    using TAccountBase::TAccountBase;

    int getFreeSmsCount() override { return called("getFreeSmsCount"), m_free; }
    void splitLongSms(const QString& text, TStringArray& parts) override { parts.resize((text.size() + 19) / 20); }
    void splitSms(const QString& text, TStringArray& parts) override
    {
        called("splitSms");
        parts.resize((text.size() + 9) / 10);
    }
    void loadSettings(const TIniFile&) override { called("loadSettings"); }
    void saveSettings(TIniFile& file) override
    {
        called("saveSettings");
        file.writeString(getName(), "gateway", GatewayScript::gatewayName);
    }
    void load() override
    {
        ++m_loads;
        const auto done = qScopeGuard([this] { --m_loads; });
        called("load");
        m_loaded = true;
    }
    bool isLoading() override { return called("isLoading"), m_loads > 0; }
    bool isLoaded() override { return called("isLoaded"), m_loaded; }
    void abortLoading() override { called("abortLoading"); }
    void settingsChanged() override { m_loaded = false; }
    void sendSms(const QString& text, const TContactSet& recipients) override
    {
        gatewayScript().sentText = text;
        gatewayScript().sentTo.clear();
        for (const Ref<IContact>& recipient : recipients)
            gatewayScript().sentTo.append(recipient->getName() + u'=' + recipient->getNumber());
        called("sendSms");
        --m_free;
    }
    void abortSending() override { called("abortSending"); }

private:
    void called(const QString& method) { gatewayScript().called(method, getName()); }

    std::atomic<int> m_free = 7;
    std::atomic<int> m_loads = 0;
    std::atomic<bool> m_loaded = false;
};

/// An empty page of the size that the script gives.
class ScriptedPage : public TInterfacedObject<IAccountSettingsFrame> {
public:
    explicit ScriptedPage(QWidget* owner)
        : m_page(new QWidget(owner))
    {
        m_page->setObjectName("page");
        m_page->resize(gatewayScript().pageSize);
    }

    QWidget* getControl() override { return m_page; }
    bool validate() override { return gatewayScript().count("refuse") == 0; }
    void loadFromAccount(const Ref<IAccount>& account) override { called("loadFromAccount", account); }
    void saveToAccount(const Ref<IAccount>& account) override { called("saveToAccount", account); }

private:
    static void called(const QString& method, const Ref<IAccount>& account)
    {
        gatewayScript().called(method, account->getName());
    }

    QWidget* m_page;
};

class ScriptedGateway : public TInterfacedObject<IGateway> {
public:
    QString getName() override { return gatewayScript().called("getName"), GatewayScript::gatewayName; }
    Ref<IAccount> createAccount() override { return makeRef<ScriptedAccount>(this); }
    Ref<IAccountSettingsFrame> createSettingsFrame(QWidget* owner) override { return makeRef<ScriptedPage>(owner); }
    void setProgressCallback(TProgressCallback callback) override { gatewayScript().progress = std::move(callback); }
    void setMessageDialogCallback(TMessageDialogCallback callback) override
    {
        gatewayScript().dialog = std::move(callback);
    }
    bool wasAborted() override
    {
        return gatewayScript().called("wasAborted"), gatewayScript().count("abortSending") > 0;
    }
};

} // namespace

void getGateway(Ref<IGateway>& gateway)
{
    gatewayScript().called("getGateway");
    if (gatewayScript().yieldsGateway)
        gateway = makeRef<ScriptedGateway>();
}
