#pragma once

#include "platform/system/Exception.h"
#include "tests/gateways/GatewayScript.h"
#include "tests/support/Printers.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Waiting.h"

/// A settings folder with a loopback update address, and a program folder, both in the sandbox. At its end all workers
/// are awaited, as in the program; one that is still running after half a minute fails the test and ends its process.
class CoreTest : public testing::Test {
protected:
    CoreTest();
    ~CoreTest() override;

    /// The files in the settings folder; a missing one reads as "(none)".
    static QByteArray stored(const QString& name);
    static void store(const QString& name, const QByteArray& content);
    static void setOption(const QString& section, const QString& key, const QString& value);

    /// Writes accounts.ini with accounts of the scripted gateway.
    static void storeAccounts(const QStringList& names);
};

inline auto raises(const std::string& message)
{
    return testing::ThrowsMessage<Exception>(testing::HasSubstr(message));
}
