#include "core/BCGatewayManager.h"

#include "platform/system/Exception.h"

#include <algorithm>

namespace {

TModule openModule(const QString& path)
{
    try {
        return TModule(path);
    } catch (const Exception& error) {
        throw Exception("The gateway ['" + path + "'] could not have been loaded\r\n" + error.message());
    }
}

} // namespace

Ref<IAccount> createAccountOf(IGateway& gateway)
{
    if (Ref<IAccount> account = gateway.createAccount())
        return account;
    throw Exception("The gateway ['" + gateway.getName() + "'] made no account");
}

TBCGatewayManager::~TBCGatewayManager()
{
    for (auto& [key, dll] : m_dlls)
        release(dll);
}

Ref<IGateway> TBCGatewayManager::loadGateway(const QString& path)
{
    TDLL dll{path, openModule(path), {}, {}};
    try {
        if (auto* entry = dll.module.find<decltype(getGateway)>("getGateway"))
            entry(dll.gateway);
        // Asked once, as it never changes: a gateway that cannot tell it is refused here, not in every later lookup.
        if (dll.gateway)
            dll.name = dll.gateway->getName();
    } catch (...) {
        // Only the message goes on: the exception's own class may live in the library that is about to close.
        throw Exception(currentExceptionMessage());
    }
    if (!dll.gateway)
        throw Exception("Invalid gateway ['" + path + "']");

    if (m_dlls.contains(path.toLower()))
        unloadGateway(path);
    return m_dlls.emplace(path.toLower(), std::move(dll)).first->second.gateway;
}

void TBCGatewayManager::unloadGateway(const QString& path)
{
    auto entry = m_dlls.extract(path.toLower());
    if (!entry)
        throw Exception("I do not have this dll in my list!");
    release(entry.mapped());
}

void TBCGatewayManager::release(TDLL& dll)
{
    // The gateway's release code lives in its library, so the reference goes first. Its accounts refer to it too.
    if (dll.gateway.detach()->_Release() == 0)
        dll.module.close();
    else
        dll.module.keepOpen();
}

std::map<QString, Ref<IGateway>> TBCGatewayManager::getGateways() const
{
    std::map<QString, Ref<IGateway>> gateways;
    for (const auto& [key, dll] : m_dlls)
        gateways[dll.name] = dll.gateway;
    return gateways;
}

Ref<IGateway> TBCGatewayManager::getGatewayByName(const QString& name) const
{
    for (const auto& [key, dll] : m_dlls) {
        if (dll.name.toLower() == name.toLower())
            return dll.gateway;
    }
    return {};
}

void TBCGatewayManager::getGatewayFileVersion(const Ref<IGateway>& gateway, TKPFileVersion& version) const
{
    const auto entry = std::ranges::find(m_dlls, gateway, [](const auto& each) { return each.second.gateway; });
    if (entry != m_dlls.end())
        version = getFileVersion(entry->second.fileName);
}
