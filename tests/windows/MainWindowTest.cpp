#include "controls/status/UiProgressStatus.h"
#include "core/BCThreadManager.h"
#include "core/accounts/BCAccountManager.h"
#include "core/contacts/BCContactManager.h"
#include "core/settings/BCSettings.h"
#include "platform/widgets/components/Timer.h"
#include "platform/widgets/menus/MenuItem.h"
#include "tests/support/WebServer.h"
#include "tests/windows/ProgramTest.h"
#include "windows/Program.h"
#include <QTest>

#include <dlfcn.h>

using MainWindow = ProgramTest;

namespace {

bool isLoaded(const char* library)
{
    void* handle = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle;
}

/// Notes when the window is first painted.
class PaintWatch : public QObject {
public:
    PaintWatch(QWidget& window, std::atomic_bool& painted)
        : m_painted(painted)
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            m_painted = true;
        return false;
    }

private:
    std::atomic_bool& m_painted;
};

} // namespace

TEST_F(MainWindow, CleansTheMessageAndCountsWhatIsLeft)
{
    startWith({"work"});
    typeText("a<b");
    get<TUiMemo>("msg").insertPlainText("&&##>c");
    typeText("d");
    EXPECT_EQ(get<TUiMemo>("msg").Text(), "abcd");
    get<TUiMemo>("msg").SetText(QString(19, u'x') + "<>");
    // A line break counts as the two characters that it is sent as.
    pressKey(Qt::Key_Return);
    const qsizetype suffix = TBCSettings::getInstance().getSuffix().size();
    EXPECT_EQ(
        get<TLabel>("lbl_smscount").Caption(),
        QString("%1 Chars / %2 SMS / %3 LongSMS").arg(21 + suffix).arg((30 + suffix) / 10).arg((40 + suffix) / 20));
}

TEST_F(MainWindow, RefusesARecipientThatIsListedOrUnknownAndRemovesTheSelectedOne)
{
    startWith({"work"});
    auto& list = get<TUiListBox>("lst_recipients");
    auto& box = get<TUiComboBox>("sel_mobile_nr");
    addRecipient("0791111111");
    user.expectMessage("Do you want to add this number to your address book?", mrNo);
    addRecipient("0793333333");
    ASSERT_EQ(list.Items(), (QStringList{"Anna", "0793333333"}));

    const QString listed = "This recipient is already in the list.";
    const QString unknown = "Unknown contact or invalid phone number.";
    const struct {
        const char* entry;
        const QString& refusal;
    } cases[] = {
        {"Anna", listed},       {"aNNA", listed},         {"0791111111", listed},  {"0793333333", listed},
        {"079111111", unknown}, {"07911111111", unknown}, {"07911 1111", unknown}, {"Carl", unknown},
    };
    for (const auto& c : cases) {
        user.expectMessage(c.refusal);
        addRecipient(c.entry);
        EXPECT_EQ(list.Items(), (QStringList{"Anna", "0793333333"})) << c.entry;
        EXPECT_EQ(box.Text().toLower(), QString(c.entry).toLower()) << c.entry;
    }

    addRecipient("Bob");
    EXPECT_EQ(box.Text(), "");
    showActive(window());
    list.SetFocus();
    typeText("b");
    pressKey(Qt::Key_Backspace);
    EXPECT_EQ(list.Items(), (QStringList{"Anna", "0793333333"}));
}

TEST_F(MainWindow, SendsOnTheShortcutButNotOnThePlainKey)
{
    setOption("general", "copysms", "0799999999");
    startWith({"work"});
    // Ctrl goes down here, and is released in another program.
    QTest::keyPress(window().windowHandle(), Qt::Key_Control);
    typeText("ns");
    addRecipient("Bob");
    pressKey(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(gatewayScript().count("sendSms"), 0);
    user.expectMessage("The message has been sent.");
    pressKey(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(gatewayScript().count("sendSms"), 1);
    EXPECT_EQ(gatewayScript().sentText, "ns" + TBCSettings::getInstance().getSuffix());
    EXPECT_EQ(gatewayScript().sentTo, (QStringList{"Bob=0792222222", "0799999999=0799999999"}));
    EXPECT_TRUE(get<TLabel>("lbl_msg_sent").Visible());

    // The keys are still held, and repeat.
    QKeyEvent repeated(QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier, "\x13", true);
    QApplication::sendEvent(&get<TUiMemo>("msg"), &repeated);
    EXPECT_EQ(gatewayScript().count("sendSms"), 1);
    // Until the message is changed.
    get<TUiMemo>("msg").insertPlainText("!");
    EXPECT_FALSE(get<TLabel>("lbl_msg_sent").Visible());
}

TEST_F(MainWindow, SendsOnceToEachPersonAndToTheCopyNumberOnlyWhenNoRecipientHasIt)
{
    setOption("general", "sentConfirmation", "0");
    startWith({"work"});
    TBCContactManager::getInstance().addContact(makeRef<TBCContact>("Carl", "0794444444"));
    typeText("hello");
    const struct {
        QStringList lines;
        const char* copy;
        QStringList sentTo;
    } cases[] = {
        {{"Bob"}, "0792222222", {"Bob=0792222222"}},
        {{"0793333333"}, "0793333333", {"0793333333=0793333333"}},
        {{"Bob"}, "0791111111", {"Bob=0792222222", "Anna=0791111111"}},
        {{"Bob"}, "", {"Bob=0792222222"}},
        // Listed by number before the number became Carl's.
        {{"0794444444", "Carl"}, "", {"Carl=0794444444"}},
    };
    auto& list = get<TUiListBox>("lst_recipients");
    for (const auto& c : cases) {
        TBCSettings::getInstance().setCopySms(c.copy);
        list.Clear();
        for (const QString& line : c.lines)
            list.Add(line);
        click("btn_send");
        EXPECT_EQ(gatewayScript().sentTo, c.sentTo) << qPrintable(c.lines.join(", ")) << " " << c.copy;
    }
}

TEST_F(MainWindow, AFailedSendKeepsTheMessage)
{
    startWith({"work"});
    typeText("hello");
    addRecipient("Bob");
    addRecipient("Anna");
    gatewayScript().on("sendSms", [] { throw Exception("No credit."); });
    user.expectMessage("Error while sending the sms:\r\nNo credit.");
    click("btn_send");

    // Contacts deleted after they were listed leave lines that name nobody.
    TBCContactManager::getInstance().removeContact("Bob");
    user.expectMessage("Unknown contact or invalid phone number: \"Bob\".");
    click("btn_send");
    TBCContactManager::getInstance().removeContact("Anna");
    user.expectMessage("Unknown contacts or invalid phone numbers: \"Bob\", \"Anna\".");
    click("btn_send");
    EXPECT_EQ(gatewayScript().count("sendSms"), 1);
    EXPECT_EQ(get<TUiMemo>("msg").Text(), "hello");
    EXPECT_TRUE(get<TUiMemo>("msg").Enabled());
}

TEST_F(MainWindow, ClosingTheSendingWindowAborts)
{
    startWith({"work"});
    typeText("hello");
    addRecipient("Bob");
    sendsUntilAborted();
    user.onNextForm([](TForm& sending) {
        sending.Close();
        EXPECT_TRUE(sending.Visible());
    });
    user.dismissMessage();
    click("btn_send");
    EXPECT_EQ(gatewayScript().count("abortSending"), 1);
    EXPECT_FALSE(get<TLabel>("lbl_msg_sent").Visible());
}

TEST_F(MainWindow, TheStoredAccountIsSelectedAgainWhenItHasLoaded)
{
    setOption("general", "lastActiveAccount", "slow (old)");
    gatewayScript().on("slow (old).load", [] { gatewayScript().await("go"); });
    storeAccounts({"swift", "slow (old)"});
    start();
    const auto& box = get<TUiComboBox>("sel_account");
    EXPECT_TRUE(accountsListed(1));
    EXPECT_EQ(box.Text(), "swift (7 free SMS left)");
    gatewayScript().called("go");
    ASSERT_TRUE(accountsListed(2));
    EXPECT_EQ(box.Text(), "slow (old) (7 free SMS left)");
    // By name, not in the order of loading.
    EXPECT_EQ(box.Items(), (QStringList{"slow (old) (7 free SMS left)", "swift (7 free SMS left)"}));

    user.onNextForm([](TForm& settings) {
        TBCAccountManager::getInstance().removeAccount("slow (old)");
        click("btn_close", settings);
    });
    click("btn_settings");
    EXPECT_EQ(box.Items(), QStringList{"swift (7 free SMS left)"});
}

TEST_F(MainWindow, ReportsAnAccountThatFailsToLoad)
{
    gatewayScript().on("load", [] { throw Exception("Wrong password."); });
    storeAccounts({"work"});
    user.expectMessage("Error while loading the account \"work\":\r\nWrong password.\r\n\r\n"
                       "The account will be disabled.");
    start();
    ASSERT_TRUE(waitUntil([&] { return user.done(); }));
    EXPECT_FALSE(get<TUiButton>("btn_send").isEnabled());
}

TEST_F(MainWindow, ShowsAnErrorReportedAgainWhileItWaitsOnce)
{
    gatewayScript().on("load", [] { throw Exception("Wrong password."); });
    storeAccounts({"work"});
    initializeProgram(Application());
    auto& queue = get<TTimer>("errorProcessingThread");
    queue.SetEnabled(false);
    showActive(window());
    // Closing the settings loads the account again.
    user.onNextForm([](TForm& settings) { click("btn_close", settings); });
    click("btn_settings");
    ASSERT_TRUE(waitUntil([] { return get<TLabel>("lbl_status").Caption().count("failed.") == 2; }));

    user.expectMessage("Error while loading the account \"work\":\r\nWrong password.\r\n\r\n"
                       "The account will be disabled.");
    queue.SetEnabled(true);
    EXPECT_TRUE(waitUntil([&] { return user.done() && queue.Enabled(); }));
}

TEST_F(MainWindow, AFailedWriteAtCloseIsShownAndLoadsAreStillEnded)
{
    gatewayScript().on("load", [] { gatewayScript().await("abortLoading"); });
    storeAccounts({"work"});
    start();
    ASSERT_TRUE(waitUntil([] { return gatewayScript().count("load") == 1; }));
    QDir().mkpath(settingsDir() + "contacts.ini/in the way");
    EXPECT_THAT(handlerErrorsOf([] { window().Close(); }).join("").toStdString(), testing::HasSubstr("contacts.ini"));
    EXPECT_TRUE(waitUntil([] { return gatewayScript().count("abortLoading") > 0; }));
    QDir(settingsDir() + "contacts.ini").removeRecursively();
}

TEST_F(MainWindow, MovesOldSettingsBeforeItReadsThem)
{
    QFile::remove(settingsDir() + "settings.ini");
    QFile old(Sandbox::path("program/contacts.ini"));
    ASSERT_TRUE(old.open(QFile::WriteOnly));
    old.write("[Carl]\r\nnumber=0794444444\r\n");
    old.close();
    start();
    EXPECT_EQ(get<TUiComboBox>("sel_mobile_nr").Items(), QStringList{"Carl"});
    EXPECT_FALSE(old.exists());
}

TEST_F(MainWindow, DoesNotStartWithoutAGateway)
{
    QFile::rename(Sandbox::path("program/gateways/scripted.dll"), Sandbox::path("program/gateways/scripted.DLL"));
    user.expectMessage("No gateways registered!\r\nAborting start.");
    initializeProgram(Application());
    Application().Run();
    EXPECT_FALSE(window().Visible());
}

TEST_F(MainWindow, AGatewaysQuestionIsAnsweredAndItsLateCallsAreDropped)
{
    startWith({"work"});
    typeText("hello");
    addRecipient("Bob");
    const auto ask = [] { return gatewayScript().dialog("Go on?", "Gateway", mtConfirmation, mbYes | mbNo, {}); };
    gatewayScript().on("sendSms", [&] { EXPECT_EQ(ask(), mrNo); });
    user.expectMessage("Go on?", mrNo);
    user.expectMessage("The message has been sent.");
    click("btn_send");

    gatewayScript().progress("Too late", 500);
    EXPECT_EQ(ask(), mrCancel);
    QApplication::processEvents();
}

TEST_F(MainWindow, AQuestionThatTheGatewayAsksWhileAbortingIsAnswered)
{
    startWith({"work"});
    typeText("hello");
    addRecipient("Bob");
    sendsUntilAborted();
    gatewayScript().on("abortSending", [] {
        EXPECT_EQ(gatewayScript().dialog("Stop now?", "Gateway", mtConfirmation, mbYes | mbNo, {}), mrYes);
    });
    user.onNextForm([](TForm& sending) { click("btn_abort", sending); });
    user.expectMessage("Stop now?", mrYes);
    user.expectMessage("User abort!");
    click("btn_send");
    EXPECT_TRUE(user.done());
}

TEST_F(MainWindow, ReportsUnreadableAccountsOnceAtStart)
{
    storeAccounts({"work"});
    store("accounts.ini", stored("accounts.ini") + "[old]\r\ngateway=Gone\r\n[older]\r\ngateway=Lost\r\n");
    user.expectMessage("The following accounts could not have been loaded due an error in the loading process:\r\n"
                       "  - old [Unknown gateway in account definition [gateway: 'Gone', account: 'old']]\r\n"
                       "  - older [Unknown gateway in account definition [gateway: 'Lost', account: 'older']]\r\n"
                       "\r\nPlease fix these errors manually in the accounts.ini file.");
    start();
    ASSERT_TRUE(accountsListed(1));

    user.onNextForm([](TForm& settings) { click("btn_close", settings); });
    click("btn_settings");
    EXPECT_TRUE(user.done());
}

TEST_F(MainWindow, ReportsAHugeNumberOfUnreadableAccountsInAScreenful)
{
    const QString longName = QString("long").repeated(250);
    QByteArray content = "[" + longName.toUtf8() + "]\ngateway=Gone\n";
    QString expected = "The following accounts could not have been loaded due an error in the loading process:\r\n"
                       + ("  - " + longName).first(157) + "...\r\n";
    for (int i = 1; i < 100'000; ++i) {
        const QByteArray name = "a" + QByteArray::number(i);
        content += "[" + name + "]\ngateway=Gone\n";
        if (i < 20)
            expected += "  - " + name + " [Unknown gateway in account definition [gateway: 'Gone', account: '" + name
                        + "']]\r\n";
    }
    store("accounts.ini", content);
    user.expectMessage(expected
                       + "  ... and 99980 more\r\n\r\nPlease fix these errors manually in the accounts.ini file.");
    start();
    EXPECT_TRUE(waitUntil([&] { return user.done(); }));
}

TEST_F(MainWindow, LeavesTheLaterWindowsAndTheSuffixUntilItIsPainted)
{
    WebServer server;
    std::atomic_bool painted = false;
    std::atomic_bool fetched = false;
    std::atomic_bool fetchedEarly = false;
    server.on("/suffix.txt", [&](const httplib::Request&, httplib::Response& response) {
        fetchedEarly = fetchedEarly || !painted;
        fetched = true;
        response.set_content("ours", "text/plain");
    });
    setOption("development", "updateurl", server.url());
    initializeProgram(Application());
    const PaintWatch watch(window(), painted);
    EXPECT_EQ(Application().Forms().size(), 2) << "the main and the migration window";
    EXPECT_FALSE(isLoaded("libcurl.so.4"));

    showActive(window());
    EXPECT_TRUE(waitUntil([&] { return fetched.load(); }));
    EXPECT_FALSE(fetchedEarly);
}

TEST_F(MainWindow, TheAccountThatTheUserPicksIsStoredAndUsedAlsoWhenTheStoredOneLoadsLater)
{
    setOption("general", "lastActiveAccount", "slow");
    setOption("general", "sentConfirmation", "0");
    gatewayScript().on("slow.load", [] { gatewayScript().await("go"); });
    gatewayScript().on("other.load", [] { gatewayScript().await("other goes"); });
    storeAccounts({"fast", "other", "slow"});
    store("contacts.ini", "[Bob]\r\nnumber=0792222222\r\n");
    start();
    // The first to load stands in for the stored one.
    ASSERT_TRUE(accountsListed(1));
    gatewayScript().called("other goes");
    ASSERT_TRUE(accountsListed(2));
    auto& box = get<TUiComboBox>("sel_account");
    ASSERT_EQ(box.Text(), "fast (7 free SMS left)");
    box.SetFocus();
    typeText("o");
    EXPECT_TRUE(stored("settings.ini").contains("lastActiveAccount=\"other\""));

    gatewayScript().called("go");
    ASSERT_TRUE(accountsListed(3));
    EXPECT_EQ(box.Text(), "other (7 free SMS left)");
    get<TUiMemo>("msg").SetText("hello");
    addRecipient("Bob");
    click("btn_send");
    EXPECT_EQ(gatewayScript().count("other.sendSms"), 1);
    EXPECT_EQ(gatewayScript().count("sendSms"), 1);
}

TEST_F(MainWindow, ChecksForNoUpdateAtStartWhenChecksAreOff)
{
    WebServer server;
    std::atomic_int asked = 0;
    server.on("/version.txt", [&](const httplib::Request&, httplib::Response& response) {
        ++asked;
        response.set_content("9.0.0.0", "text/plain");
    });
    setOption("development", "updateurl", server.url());
    setOption("general", "update", "0");
    start();
    ASSERT_TRUE(get<TTimer>("Timer1").Enabled());
    ASSERT_TRUE(waitUntil([] { return !get<TTimer>("Timer1").Enabled(); }));
    // A check made then has asked before its thread ends.
    TBCThreadManager::getInstance().terminateAll();
    EXPECT_EQ(asked, 0);
}

TEST_F(MainWindow, AsksForTheNameOfANewNumberUntilItIsValidAndFree)
{
    startWith({"work"});
    const auto answer = [&](const QString& name) {
        user.onNextForm([name](TForm&) {
            typeText(name);
            pressKey(Qt::Key_Return);
        });
    };
    user.expectMessage("Do you want to add this number to your address book?", mrYes);
    answer("Ca]rl");
    user.expectMessage("The name contains invalid chars (\"]\").");
    answer("bob");
    user.expectMessage("This name is already in use");
    answer("Carl");
    addRecipient("0793333333");
    // Without a name, the number goes out as it is.
    user.expectMessage("Do you want to add this number to your address book?", mrYes);
    answer({});
    addRecipient("0794444444");

    EXPECT_EQ(get<TUiListBox>("lst_recipients").Items(), (QStringList{"Carl", "0794444444"}));
    EXPECT_EQ(get<TUiComboBox>("sel_mobile_nr").Items(), (QStringList{"Anna", "Bob", "Carl"}));
    ASSERT_TRUE(TBCContactManager::getInstance().findContact("carl"));
    EXPECT_EQ(TBCContactManager::getInstance().findContact("carl")->getNumber(), "0793333333");
    EXPECT_FALSE(TBCContactManager::getInstance().findContact("0794444444"));
}

TEST_F(MainWindow, TheSendingWindowShowsTheGatewaysProgressWhileTheEditingWaits)
{
    setOption("general", "sentConfirmation", "0");
    startWith({"work"});
    get<TUiMemo>("msg").SetText("hello");
    addRecipient("Bob");
    const QStringList editing = {"msg",        "sel_mobile_nr", "btn_add",    "lst_recipients",
                                 "btn_remove", "btn_settings",  "sel_account"};
    gatewayScript().on("sendSms", [] {
        gatewayScript().progress("Half way", 50);
        gatewayScript().await("seen");
        gatewayScript().progress("Done", 100);
    });
    QString shownAtClose;
    user.onNextForm([&](TForm& sending) {
        const auto& status = get<TLabel>("lbl_status", sending);
        const auto& progress = get<TUiProgressStatus>("progress", sending);
        EXPECT_TRUE(waitUntil([&] { return status.Caption() == "Half way" && progress.Percent() == 50; }));
        for (const QString& name : editing)
            EXPECT_FALSE(get<QWidget>(name).isEnabled()) << qPrintable(name);
        QObject::connect(&sending, &TForm::OnClose, [&] { shownAtClose = status.Caption(); });
        gatewayScript().called("seen");
    });
    click("btn_send");
    EXPECT_EQ(shownAtClose, "Done");
    // With the count of free messages that the send has left.
    EXPECT_EQ(get<TUiComboBox>("sel_account").Text(), "work (6 free SMS left)");
    for (const QString& name : editing)
        EXPECT_TRUE(get<QWidget>(name).isEnabled()) << qPrintable(name);
}

TEST_F(MainWindow, TheAboutWindowShowsTheProgramsVersionAndEachGatewayWithItsOwn)
{
    start();
    user.onNextForm([](TForm& about) {
        EXPECT_EQ(get<TUiMemo>("memo_product_info", about).Lines().value(0), "Quillpost 2.2.1.6");
        EXPECT_EQ(get<TUiMemo>("memo_gateways", about).Lines(), QStringList{"R&D gateway (0.0.0.0)"});
        about.Close();
    });
    get<TMenuItem>("item_about").trigger();
    EXPECT_TRUE(user.done());
}

TEST_F(MainWindow, AddsTheTypedEntryBeforeItLooksForRecipients)
{
    setOption("general", "sentConfirmation", "0");
    startWith({"work"});
    get<TUiMemo>("msg").SetText("hello");
    const QString unknown = "Unknown contact or invalid phone number.";
    const QString none = "You have not specified any recipients yet.";
    const struct {
        QStringList listed;
        const char* typed;
        QStringList messages;
        QStringList sentTo;
    } cases[] = {
        {{}, "", {none}, {}},
        {{}, "12", {unknown, none}, {}},
        {{"Bob"}, "12", {unknown}, {"Bob=0792222222"}},
        {{}, "Anna", {}, {"Anna=0791111111"}},
    };
    auto& list = get<TUiListBox>("lst_recipients");
    for (const auto& c : cases) {
        list.Clear();
        for (const QString& line : c.listed)
            list.Add(line);
        get<TUiComboBox>("sel_mobile_nr").SetText(c.typed);
        for (const QString& message : c.messages)
            user.expectMessage(message);
        gatewayScript().sentTo.clear();
        click("btn_send");
        EXPECT_TRUE(user.done()) << c.typed;
        EXPECT_EQ(gatewayScript().sentTo, c.sentTo) << c.typed;
    }
    EXPECT_EQ(gatewayScript().count("sendSms"), 2);
}
