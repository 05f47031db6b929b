#pragma once

#include "core/contract/Interfaces.h"
#include "foundation/KPFunctions.h"
#include "foundation/KPSingleton.h"
#include "platform/system/Module.h"

#include <map>

/// A new account of the gateway. Raises if the gateway yields none.
Ref<IAccount> createAccountOf(IGateway& gateway);

/// Loads the gateways' libraries and answers questions about them. Main thread only.
class TBCGatewayManager : public TKPSingleton {
public:
    static TBCGatewayManager& getInstance() { return TKPSingleton::getInstance<TBCGatewayManager>(); }
    ~TBCGatewayManager() override;

    Ref<IGateway> loadGateway(const QString& path);
    /// The path matches ignoring case. The library stays open if anything still refers to its gateway.
    void unloadGateway(const QString& path);

    /// By name.
    std::map<QString, Ref<IGateway>> getGateways() const;
    /// Ignores case; null if there is none.
    Ref<IGateway> getGatewayByName(const QString& name) const;
    /// Leaves `version` alone for a gateway that was not loaded here.
    void getGatewayFileVersion(const Ref<IGateway>& gateway, TKPFileVersion& version) const;

private:
    struct TDLL {
        QString fileName;
        TModule module;
        Ref<IGateway> gateway;
        QString name;
    };

    static void release(TDLL& dll);

    std::map<QString, TDLL> m_dlls; ///< By path in lower case.
};
