#include "tests/windows/ProgramTest.h"

#include "windows/Program.h"

ProgramTest::ProgramTest()
{
    QFile::link(SCRIPTED_GATEWAY, Sandbox::path("program/gateways/scripted.dll"));
    setOption("general", "update", "0");
}

ProgramTest::~ProgramTest()
{
    if (Application().MainForm())
        window().Close();
    // A worker that outlasts the test ends its process, which must not count as a pass.
    finalizeProgram(Application(), EXIT_FAILURE);
}

void ProgramTest::start()
{
    initializeProgram(Application());
    showActive(window());
}

void ProgramTest::startWith(const QStringList& accounts)
{
    storeAccounts(accounts);
    store("contacts.ini", "[Anna]\r\nnumber=0791111111\r\n[Bob]\r\nnumber=0792222222\r\n");
    start();
    ASSERT_TRUE(accountsListed(int(accounts.size())));
}

bool ProgramTest::accountsListed(int count) const
{
    return waitUntil([&] { return get<TUiComboBox>("sel_account").count() == count; });
}

void ProgramTest::addRecipient(const QString& entry)
{
    get<TUiComboBox>("sel_mobile_nr").SetText(entry);
    click("btn_add");
}

void ProgramTest::sendsUntilAborted()
{
    gatewayScript().on("sendSms", [] {
        gatewayScript().await("abortSending");
        throw Exception("Stopped.");
    });
}
