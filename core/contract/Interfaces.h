#pragma once

#include "core/contract/BCTypes.h"
#include "foundation/KPObservableObjectWithId.h"

// The contract between the program and a gateway. The identifiers and the order of the methods are binding.
//
// `load` and `sendSms` run in worker threads. Everything else is called from the main thread, also while they run.
// A method fails by raising an `Exception` whose message is meant for the user.

class IAccount;
class IAccountSettingsFrame;
class QWidget;
class TIniFile;

/// A recipient. The program implements it.
class IContact : public IInterface {
public:
    using Parent = IInterface;
    static constexpr TGUID iid = "{30508B24-50A3-4D7B-9BD0-338ED69DBA25}";

    virtual QString getName() = 0;
    virtual QString getNumber() = 0;
    virtual void setName(const QString& name) = 0;
    virtual void setNumber(const QString& number) = 0;
};

/// The recipients of a message; none is in it twice.
using TContactSet = QList<Ref<IContact>>;

/// A provider.
class IGateway : public IInterface {
public:
    using Parent = IInterface;
    static constexpr TGUID iid = "{E5C491AF-941C-47A2-B651-ED1B7713B069}";

    /// Never changes.
    virtual QString getName() = 0;
    virtual Ref<IAccount> createAccount() = 0;
    /// The page's widget belongs to the owner, the account editor.
    virtual Ref<IAccountSettingsFrame> createSettingsFrame(QWidget* owner) = 0;
    virtual void reserved4() {}
    virtual void reserved5() {}
    /// Both are installed before each send, to be called from the sending thread.
    virtual void setProgressCallback(TProgressCallback callback) = 0;
    virtual void setMessageDialogCallback(TMessageDialogCallback callback) = 0;
    virtual void reserved8() {}
    virtual void reserved9() {}
    /// Asked after a send that raised: whether it was the user who stopped it.
    virtual bool wasAborted() = 0;
    virtual void reserved11() {}
    virtual void reserved12() {}
};

/// One user's account with a provider. `TAccountBase` implements the name, the observers and `getGateway`.
class IAccount : public IKPObservableObjectWithId {
public:
    using Parent = IKPObservableObjectWithId;
    static constexpr TGUID iid = "{C8E95546-13D5-4E50-ABEA-3914081D4465}";

    virtual Ref<IGateway> getGateway() = 0;
    virtual QString getName() = 0;
    /// Notifies the observers with a `_TKPIdObject` whose first identifier is the previous name.
    virtual void setName(const QString& name) = 0;
    /// Asked of loaded accounts only.
    virtual int getFreeSmsCount() = 0;
    virtual void splitLongSms(const QString& text, TStringArray& parts) = 0;
    virtual void splitSms(const QString& text, TStringArray& parts) = 0;
    /// Reads the section that bears the account's name.
    virtual void loadSettings(const TIniFile& file) = 0;
    /// Writes that section and no other, with the gateway's name under the key "gateway".
    virtual void saveSettings(TIniFile& file) = 0;
    /// Logs in, or otherwise makes the account ready to send. It may take long.
    virtual void load() = 0;
    virtual bool isLoading() = 0;
    virtual bool isLoaded() = 0;
    /// Makes a running `load` return or raise soon.
    virtual void abortLoading() = 0;
    /// The settings page has stored new settings in the account.
    virtual void settingsChanged() = 0;
    /// Returns when the text has gone to every recipient; raises on failure and on abort.
    virtual void sendSms(const QString& text, const TContactSet& recipients) = 0;
    virtual void abortSending() = 0;
};

/// The page on which the user edits an account's own settings.
class IAccountSettingsFrame : public IInterface {
public:
    using Parent = IInterface;
    static constexpr TGUID iid = "{74EB2FAA-8B96-430F-B338-59EFAF6546A0}";

    /// The editor places the widget and grows around its size.
    virtual QWidget* getControl() = 0;
    /// False keeps the editor open; the page shows its own message.
    virtual bool validate() = 0;
    virtual void loadFromAccount(const Ref<IAccount>& account) = 0;
    virtual void saveToAccount(const Ref<IAccount>& account) = 0;
};

/// The one function that a gateway's library exports. The program calls it once.
extern "C" Q_DECL_EXPORT void getGateway(Ref<IGateway>& gateway);
