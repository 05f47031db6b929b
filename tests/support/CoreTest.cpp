#include "tests/support/CoreTest.h"

#include "core/BCThreadManager.h"
#include "core/settings/BCConstants.h"
#include "platform/system/Files.h"
#include "platform/system/IniFile.h"
#include "platform/system/SystemFacts.h"

#include <cstdio>
#include <cstdlib>

CoreTest::CoreTest()
{
    // Made here, not by a gateway whose library might be closed again.
    gatewayScript();
    createSettingsDir();
    setOption("development", "updateurl", "http://127.0.0.1:1/");
    systemFacts().programFolder = Sandbox::path("program/");
    forceDirs(Sandbox::path("program/gateways"));
    writeFile(Sandbox::path("program/version"), "2.2.1.6\r\nsecond line");
}

CoreTest::~CoreTest()
{
    // A worker that never ends would keep the process until the test runner's time-out, which would not say why.
    using namespace std::chrono_literals;
    if (!TBCThreadManager::getInstance().terminateAll(QDeadlineTimer(30s))) {
        ADD_FAILURE() << "A worker was still running 30 s after the test had asked them all to end.";
        std::fflush(nullptr);
        std::_Exit(EXIT_FAILURE);
    }
}

QByteArray CoreTest::stored(const QString& name)
{
    return readFile(settingsDir() + name).value_or("(none)");
}

void CoreTest::store(const QString& name, const QByteArray& content)
{
    writeFile(settingsDir() + name, content);
}

void CoreTest::setOption(const QString& section, const QString& key, const QString& value)
{
    TIniFile file(settingsDir() + "settings.ini");
    file.writeString(section, key, value);
    file.updateFile();
}

void CoreTest::storeAccounts(const QStringList& names)
{
    TIniFile file(settingsDir() + "accounts.ini", "");
    for (const QString& name : names)
        file.writeString(name, "gateway", GatewayScript::gatewayName);
    file.updateFile();
}
