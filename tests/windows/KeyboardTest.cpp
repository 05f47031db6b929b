#include "core/settings/BCSettings.h"
#include "tests/windows/ProgramTest.h"

#include <QTest>

using Keyboard = ProgramTest;

namespace {

/// What the counter shows for a message text: the scripted gateway sends ten characters in an SMS, twenty in a long
/// one.
QString counted(const QString& text)
{
    const qsizetype length = (text + TBCSettings::getInstance().getSuffix()).size();
    return QString("%1 Chars / %2 SMS / %3 LongSMS").arg(length).arg((length + 9) / 10).arg((length + 19) / 20);
}

} // namespace

TEST_F(Keyboard, NewMessageClearsTheTextAndTheRecipientsAndClearRecipientsOnlyThese)
{
    setOption("general", "sentConfirmation", "0");
    startWith({"work"});
    const struct {
        Qt::KeyboardModifiers modifiers;
        const char* shortcut;
        QString textLeft;
        const char* focused;
    } cases[] = {
        {Qt::ControlModifier, "new message", "", "msg"},
        {Qt::ControlModifier | Qt::AltModifier, "clear recipients", "hello", "sel_mobile_nr"},
    };
    for (const auto& c : cases) {
        get<TUiMemo>("msg").SetText("hello");
        addRecipient("Bob");
        click("btn_send");
        ASSERT_TRUE(get<TLabel>("lbl_msg_sent").Visible());
        get<TUiComboBox>("sel_mobile_nr").SetText("07");
        showActive(window());
        pressKey(Qt::Key_N, c.modifiers);
        EXPECT_EQ(get<TUiMemo>("msg").Text(), c.textLeft) << c.shortcut;
        // An empty message still counts the suffix.
        EXPECT_EQ(get<TLabel>("lbl_smscount").Caption(), counted(c.textLeft)) << c.shortcut;
        EXPECT_EQ(get<TLabel>("lbl_msg_sent").Visible(), !c.textLeft.isEmpty()) << c.shortcut;
        EXPECT_EQ(get<TUiListBox>("lst_recipients").count(), 0) << c.shortcut;
        EXPECT_EQ(get<TUiComboBox>("sel_mobile_nr").Text(), "07") << c.shortcut;
        EXPECT_TRUE(get<QWidget>(c.focused).hasFocus()) << c.shortcut;
    }
}

TEST_F(Keyboard, AShortcutHoldsForExactlyItsModifiersAndItsKey)
{
    startWith({"work"});
    constexpr Qt::KeyboardModifiers ctrl = Qt::ControlModifier, alt = Qt::AltModifier, shift = Qt::ShiftModifier;
    const struct {
        TBCShortcutModifier modifier;
        Qt::KeyboardModifiers exactly;
    } cases[] = {
        {TBCShortcutModifier::Ctrl, ctrl},
        {TBCShortcutModifier::CtrlAlt, ctrl | alt},
        {TBCShortcutModifier::ShiftCtrlAlt, ctrl | alt | shift},
    };
    auto& list = get<TUiListBox>("lst_recipients");
    list.SetFocus();
    for (const auto& c : cases) {
        TBCSettings::getInstance().setClearRecipientsShortcut({c.modifier, 'K'});
        for (const Qt::Key key : {Qt::Key_K, Qt::Key_J}) {
            for (const Qt::KeyboardModifiers held : {ctrl, ctrl | alt, ctrl | shift, ctrl | alt | shift, alt | shift}) {
                list.Clear();
                list.Add("Bob");
                pressKey(key, held);
                EXPECT_EQ(list.count() == 0, key == Qt::Key_K && held == c.exactly)
                    << "shortcut " << int(c.modifier) << ", key " << key << " with " << held.toInt();
            }
        }
    }
}

TEST_F(Keyboard, SendWaitsUntilTheActiveAccountHasLoaded)
{
    setOption("general", "lastActiveAccount", "work");
    setOption("general", "sentConfirmation", "0");
    gatewayScript().on("load", [] { gatewayScript().await("go"); });
    storeAccounts({"work"});
    store("contacts.ini", "[Bob]\r\nnumber=0792222222\r\n");
    start();
    ASSERT_TRUE(waitUntil([] { return gatewayScript().count("load") == 1; }));
    get<TUiMemo>("msg").SetFocus();
    typeText("hello");
    // As a list kept from an earlier load of the account.
    get<TUiListBox>("lst_recipients").Add("Bob");
    EXPECT_FALSE(get<TUiButton>("btn_send").isEnabled());
    EXPECT_FALSE(get<TUiComboBox>("sel_mobile_nr").isEnabled());
    pressKey(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(get<TUiMemo>("msg").Text(), "hello");

    gatewayScript().called("go");
    ASSERT_TRUE(accountsListed(1));
    EXPECT_EQ(gatewayScript().count("sendSms"), 0);
    EXPECT_TRUE(get<TUiButton>("btn_send").isEnabled());
    pressKey(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(gatewayScript().count("sendSms"), 1);
}

TEST_F(Keyboard, AnEmptyMessageIsSentNeitherByTheButtonNorByTheShortcut)
{
    startWith({"work"});
    addRecipient("Bob");
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"button", [] { QTest::mouseClick(&get<TUiButton>("btn_send"), Qt::LeftButton); }},
        {"shortcut", [] { pressKey(Qt::Key_S, Qt::ControlModifier); }},
    };
    for (const auto& [way, send] : ways) {
        // Not even the typed number is taken.
        get<TUiComboBox>("sel_mobile_nr").SetText("0793333333");
        send();
        EXPECT_EQ(gatewayScript().count("sendSms"), 0) << way;
        EXPECT_EQ(get<TUiListBox>("lst_recipients").Items(), QStringList{"Bob"}) << way;
    }
}

TEST_F(Keyboard, TheSendShortcutStartsNoSecondSendFromTheSendingWindow)
{
    setOption("general", "sentConfirmation", "0");
    startWith({"work"});
    get<TUiMemo>("msg").SetText("hello");
    addRecipient("Bob");
    // The first send lasts until the shortcut has been tried; a second one would end at once.
    gatewayScript().on("sendSms", [] {
        if (gatewayScript().count("sendSms") == 1)
            gatewayScript().await("go");
    });
    user.onNextForm([](TForm&) {
        pressKey(Qt::Key_S, Qt::ControlModifier);
        gatewayScript().called("go");
    });
    click("btn_send");
    EXPECT_EQ(gatewayScript().count("sendSms"), 1);
    EXPECT_TRUE(get<TLabel>("lbl_msg_sent").Visible());
}
