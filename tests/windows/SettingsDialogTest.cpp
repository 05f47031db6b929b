#include "controls/buttons/UiCheckBox.h"
#include "controls/edits/UiNumericEdit.h"
#include "controls/lists/UiStringGrid.h"
#include "controls/tabs/UiPageControl.h"
#include "core/accounts/BCAccountLoadManager.h"
#include "core/accounts/BCAccountManager.h"
#include "core/contacts/BCContactManager.h"
#include "core/network/BCSuffixManager.h"
#include "core/settings/BCSettings.h"
#include "core/settings/SuffixText.h"
#include "tests/windows/ProgramTest.h"
#include <QMenu>

class SettingsDialog : public ProgramTest {
protected:
    /// Runs the steps in the dialog, which then must close with its button.
    void inDialog(const QString& page, const std::function<void(TForm&)>& steps)
    {
        user.onNextForm([&](TForm& dialog) {
            get<TUiPageControl>("pagecontrol", dialog).SetActivePage(&get<TUiTabSheet>(page, dialog));
            steps(dialog);
            click("btn_close", dialog);
        });
        click("btn_settings");
    }

    void expectRefusal(TForm& form, const QString& button, const QString& message)
    {
        user.expectMessage(message);
        click(button, form);
        EXPECT_EQ(form.ModalResult(), mrNone);
    }
};

TEST_F(SettingsDialog, ChecksTheProxyAndTheShortcutsBeforeItSaves)
{
    start();
    inDialog("tab_network", [&](TForm& dialog) {
        get<TUiCheckBox>("ckb_proxy", dialog).SetChecked(true);
        get<TUiEdit>("edt_proxy_host", dialog).SetText("127.0.0.1");
        auto& port = get<TUiNumericEdit>("edt_proxy_port", dialog);
        port.SetIntegerValue(65536);
        auto& copy = get<TUiEdit>("edt_copy_address", dialog);
        copy.SetText("07911");
        // Both in one message.
        expectRefusal(dialog, "btn_close",
                      "The copy address has an invalid format!\r\n"
                      "The proxy configuration must contain at least the host and port settings.\r\n");
        copy.SetText({});
        for (const int unusable : {0, 65536}) {
            port.SetIntegerValue(unusable);
            expectRefusal(dialog, "btn_close",
                          "The proxy configuration must contain at least the host and port settings.\r\n");
        }
        port.SetIntegerValue(8080);

        auto& key = get<TUiEdit>("edt_sct_send_key", dialog);
        key.SetText({});
        expectRefusal(dialog, "btn_close", "Every shortcut needs a key.");
        key.SetText("Q");
    });
    EXPECT_EQ(TBCSettings::getInstance().getProxyPort(), 8080);
    EXPECT_EQ(TBCSettings::getInstance().getSendShortcut().key, 'Q');
}

TEST_F(SettingsDialog, AShortcutKeyIsTypedAsOneUpperCaseLetterOrDigit)
{
    start();
    inDialog("tab_shortcut", [&](TForm& dialog) {
        auto& key = get<TUiEdit>("edt_sct_send_key", dialog);
        key.SetFocus();
        const struct {
            Qt::Key key;
            const char* typed;
            const char* shown;
        } cases[] = {
            {Qt::Key_Q, "q", "Q"},
            {Qt::Key_7, "7", "7"},
            {Qt::Key_Comma, ",", "7"},
            {Qt::Key_Backspace, "Backspace", "7"},
            // A letter that has no key of its own on every keyboard.
            {Qt::Key_Eacute, "é", "7"},
        };
        for (const auto& c : cases) {
            if (c.key == Qt::Key_Eacute)
                typeText(c.typed);
            else
                pressKey(c.key);
            EXPECT_EQ(key.Text(), c.shown) << c.typed;
        }
    });
    EXPECT_EQ(TBCSettings::getInstance().getSendShortcut().key, '7');
}

TEST_F(SettingsDialog, StaysOpenWhenTheSettingsCannotBeWritten)
{
    start();
    inDialog("tab_general", [&](TForm& dialog) {
        const QString file = settingsDir() + "settings.ini";
        QFile::rename(file, file + ".aside");
        QDir().mkdir(file);
        user.dismissMessage();
        click("btn_close", dialog);
        EXPECT_EQ(dialog.ModalResult(), mrNone);
        QDir().rmdir(file);
        QFile::rename(file + ".aside", file);
    });
}

TEST_F(SettingsDialog, AddsOnlyAContactThatCanBeStored)
{
    start();
    inDialog("tab_contacts", [&](TForm& dialog) {
        user.onNextForm([&](TForm& editor) {
            get<TUiEdit>("edt_contact_number", editor).SetText("0795555555");
            expectRefusal(editor, "btn_ok",
                          "The name either contained invalid characters or is already in use.\r\n"
                          "Please use an other one. (The modified one would be valid)");
            get<TUiEdit>("edt_contact_name", editor).SetText("Dora");
            click("btn_ok", editor);
        });
        click("btn_contacts_add", dialog);
        EXPECT_EQ(get<TUiStringGrid>("grd_contacts", dialog).Cells(1, 1), "0795555555");
        EXPECT_TRUE(stored("contacts.ini").contains("[Dora]"));
    });
    EXPECT_EQ(get<TUiComboBox>("sel_mobile_nr").Items(), QStringList{"Dora"});
}

TEST_F(SettingsDialog, AddsAndDeletesAnAccountOfAGatewayWithAnAmpersand)
{
    start();
    inDialog("tab_accounts", [&](TForm& dialog) {
        user.onNextForm([](TForm& editor) {
            get<TUiEdit>("edt_account_name", editor).SetText("work");
            click("btn_ok", editor);
        });
        get<QMenu>("popup_gateways", dialog).actions().first()->trigger();
        EXPECT_EQ(get<TUiStringGrid>("grd_accounts", dialog).Cells(1, 1), GatewayScript::gatewayName);
    });
    ASSERT_TRUE(accountsListed(1));

    inDialog("tab_accounts", [&](TForm& dialog) {
        user.expectMessage("Do you really want to delete this account?", mrYes);
        click("btn_delete", dialog);
    });
    EXPECT_FALSE(stored("accounts.ini").contains("work"));
    EXPECT_TRUE(accountsListed(0));
}

TEST_F(SettingsDialog, ShowsAFailedWriteOfTheAddressBook)
{
    startWith({"work"});
    inDialog("tab_contacts", [&](TForm& dialog) {
        const QString obstacle = settingsDir() + "contacts.ini~";
        QDir().mkdir(obstacle);
        user.expectMessage("Do you really want to delete this contact?", mrYes);
        EXPECT_EQ(handlerErrorsOf([&] { click("btn_delete", dialog); }).size(), 1);
        EXPECT_EQ(dialog.ModalResult(), mrNone);
        EXPECT_TRUE(stored("contacts.ini").contains("[Anna]"));
        QDir().rmdir(obstacle);
    });
}

TEST_F(SettingsDialog, FitsTheAccountEditorAroundTheGatewaysPage)
{
    startWith({"work"});
    const struct {
        QSize page;
        QRect placed;
        QSize client;
    } cases[] = {
        {{400, 50}, {8, 68, 400, 50}, {416, 161}},
        {{100, 5}, {8, 68, 323, 5}, {339, 120}},
    };
    for (const auto& c : cases) {
        gatewayScript().pageSize = c.page;
        inDialog("tab_accounts", [&](TForm& dialog) {
            user.onNextForm([&](TForm& editor) {
                EXPECT_EQ(get<QWidget>("page", editor).geometry(), c.placed);
                EXPECT_EQ(QSize(editor.ClientWidth(), editor.ClientHeight()), c.client);
                editor.Close();
            });
            click("btn_modify", dialog);
        });
    }
}

TEST_F(SettingsDialog, StoresTheSuffixAsChosen)
{
    start();
    const QString builtIn = defaultSuffix();
    const struct {
        const char* downloaded;
        bool checked;
        QString edited;
        QString stored;
    } cases[] = {
        {"\r - from the web", true, "\\n - from the web", builtIn},
        {"\r - from the web", true, "\\n - mine", "\r - mine"},
        {"\r - from the web", false, "\\n - mine", ""},
        // A line feed cannot be edited, so such a suffix reads back empty; unchecked must stay empty all the same.
        {"\n", false, "", ""},
    };
    for (const auto& c : cases) {
        TBCSuffixManager::getInstance().setRemoteSuffix(c.downloaded);
        inDialog("tab_general", [&](TForm& dialog) {
            get<TUiCheckBox>("ckb_suffix", dialog).SetChecked(c.checked);
            get<TUiEdit>("edt_suffix", dialog).SetText(c.edited);
        });
        TBCSuffixManager::getInstance().setRemoteSuffix({});
        EXPECT_EQ(TBCSettings::getInstance().getSuffix(), c.stored) << c.downloaded << c.checked;
    }
}

TEST_F(SettingsDialog, TakesACopyAddressOfTenDigitsOrNone)
{
    start();
    const struct {
        const char* copy;
        bool taken;
    } cases[] = {
        {"0791111111", true}, {"", true}, {"079111111", false}, {"07911111111", false}, {"079111111x", false},
    };
    for (const auto& c : cases) {
        TBCSettings::getInstance().setCopySms("0799999999");
        inDialog("tab_general", [&](TForm& dialog) {
            auto& copy = get<TUiEdit>("edt_copy_address", dialog);
            copy.SetText(c.copy);
            if (c.taken)
                return;
            expectRefusal(dialog, "btn_close", "The copy address has an invalid format!\r\n");
            EXPECT_EQ(TBCSettings::getInstance().getCopySms(), "0799999999") << c.copy;
            copy.SetText("0799999999");
        });
        EXPECT_EQ(TBCSettings::getInstance().getCopySms(), c.taken ? c.copy : "0799999999") << c.copy;
    }
}

TEST_F(SettingsDialog, RefusesAShortcutGivenTwice)
{
    start();
    using Shortcuts = std::array<TBCShortcut, 3>;
    constexpr auto ctrl = TBCShortcutModifier::Ctrl, ctrlAlt = TBCShortcutModifier::CtrlAlt,
                   all = TBCShortcutModifier::ShiftCtrlAlt;
    const Shortcuts defaults = {{{ctrl, 'N'}, {ctrlAlt, 'N'}, {ctrl, 'S'}}};
    const struct {
        Shortcuts shortcuts;
        const char* twice;
    } cases[] = {
        {{{{ctrl, 'N'}, {ctrlAlt, 'N'}, {ctrl, 'N'}}}, "Ctrl + N"},
        {{{{ctrl, 'N'}, {all, 'S'}, {all, 'S'}}}, "Shift+Ctrl+Alt + S"},
        {{{{ctrlAlt, '7'}, {ctrlAlt, '7'}, {ctrl, 'S'}}}, "Ctrl+Alt + 7"},
        {{{{ctrl, 'N'}, {ctrlAlt, 'N'}, {all, 'N'}}}, nullptr},
    };
    for (const auto& c : cases) {
        inDialog("tab_shortcut", [&](TForm& dialog) {
            const auto enter = [&](const Shortcuts& shortcuts) {
                for (int index = 0; const char* name : {"newmessage", "clearrecipients", "send"}) {
                    get<TUiComboBox>(QString("sel_sct_%1_init").arg(name), dialog)
                        .SetItemIndex(int(shortcuts[index].modifier));
                    get<TUiEdit>(QString("edt_sct_%1_key").arg(name), dialog).SetText(QChar(shortcuts[index++].key));
                }
            };
            enter(c.shortcuts);
            if (!c.twice)
                return;
            expectRefusal(dialog, "btn_close", QString("You are using a shortcut twice! [\"%1\"]").arg(c.twice));
            enter(defaults);
        });
        const TBCSettings& settings = TBCSettings::getInstance();
        const Shortcuts stored = {settings.getNewMessageShortcut(), settings.getClearRecipientsShortcut(),
                                  settings.getSendShortcut()};
        EXPECT_EQ(stored, c.twice ? defaults : c.shortcuts) << (c.twice ? c.twice : "none twice");
    }
}

TEST_F(SettingsDialog, TheDonateButtonAddsTheOfferedSuffixOnceAndWritesNothing)
{
    start();
    TBCSuffixManager::getInstance().setRemoteSuffix("\r - from the web");
    const QString offered = "\\n - from the web";
    const QString builtIn = encodeSuffix(defaultSuffix());
    const QString thanks =
        "Thank you for supporting me! \r\nFrom now on some advertisement will be appended to your sms.";
    const QString already = "I see, you are supporting me already. Thank you!";
    const struct {
        bool checked;
        QString edited;
        const QString& message;
        QString after;
    } cases[] = {
        {false, offered, thanks, offered},
        {false, "\\n - mine", thanks, offered},
        {true, offered, already, offered},
        {true, builtIn, already, builtIn},
        {true, "\\n - mine", thanks, "\\n - mine" + offered},
    };
    const QByteArray settingsBefore = stored("settings.ini");
    user.onNextForm([&](TForm& dialog) {
        auto& box = get<TUiCheckBox>("ckb_suffix", dialog);
        auto& edit = get<TUiEdit>("edt_suffix", dialog);
        for (const auto& c : cases) {
            box.SetChecked(c.checked);
            edit.SetText(c.edited);
            user.expectMessage(c.message);
            click("btn_donate_me", dialog);
            EXPECT_EQ(edit.Text(), c.after) << c.checked << " " << qPrintable(c.edited);
            EXPECT_TRUE(box.GetChecked()) << c.checked << " " << qPrintable(c.edited);
        }
        EXPECT_EQ(stored("settings.ini"), settingsBefore);
        dialog.Close();
    });
    click("btn_settings");
    TBCSuffixManager::getInstance().setRemoteSuffix({});
}

TEST_F(SettingsDialog, TheContactEditorRefusesANumberOrANameThatAnotherContactHolds)
{
    startWith({"work"});
    const QString taken = "The name either contained invalid characters or is already in use.\r\n"
                          "Please use an other one. (The modified one would be valid)";
    const struct {
        const char* name;
        const char* number;
        QString refusal;
        const char* proposed;
    } cases[] = {
        {"Carl", "0791111111", "There is already a contact with this number in your address book (\"Anna\").", "Carl"},
        {"anna", "0793333333", taken, "anna{1}"},
        {"Carl", "079333333", "The number is invalid. (Has to be numeric and 10 digits long)", "Carl"},
    };
    inDialog("tab_contacts", [&](TForm& dialog) {
        user.onNextForm([&](TForm& editor) {
            auto& name = get<TUiEdit>("edt_contact_name", editor);
            for (const auto& c : cases) {
                name.SetText(c.name);
                get<TUiEdit>("edt_contact_number", editor).SetText(c.number);
                expectRefusal(editor, "btn_ok", c.refusal);
                EXPECT_EQ(name.Text(), c.proposed) << c.name << " " << c.number;
            }
            editor.Close();
        });
        click("btn_contacts_add", dialog);
    });
    EXPECT_EQ(TBCContactManager::getInstance().getContacts().size(), 2u);
}

TEST_F(SettingsDialog, AContactKeepsItsOwnNumberAndNameAndIsFoundUnderItsNewNameOnly)
{
    startWith({"work"});
    TBCContactManager& book = TBCContactManager::getInstance();
    inDialog("tab_contacts", [&](TForm& dialog) {
        const auto modifyAnna = [&](const std::function<void(TUiEdit&, TForm&)>& steps) {
            auto& grid = get<TUiStringGrid>("grd_contacts", dialog);
            grid.SetRow(1);
            ASSERT_EQ(grid.Cells(0, 1), "Anna");
            user.onNextForm([&](TForm& editor) { steps(get<TUiEdit>("edt_contact_name", editor), editor); });
            click("btn_modify", dialog);
        };
        modifyAnna([](TUiEdit&, TForm& editor) { click("btn_ok", editor); });
        modifyAnna([&](TUiEdit& name, TForm& editor) {
            name.SetText("bob");
            expectRefusal(editor, "btn_ok",
                          "The name either contained invalid characters or is already in use.\r\n"
                          "Please use an other one. (The modified one would be valid)");
            name.SetText("Zoe");
            click("btn_ok", editor);
        });
        const auto& grid = get<TUiStringGrid>("grd_contacts", dialog);
        EXPECT_EQ(QStringList({grid.Cells(0, 1), grid.Cells(0, 2)}), (QStringList{"Bob", "Zoe"}));
    });
    EXPECT_FALSE(book.findContact("Anna"));
    ASSERT_TRUE(book.findContact("zoe"));
    EXPECT_EQ(book.findContact("zoe")->getNumber(), "0791111111");
    EXPECT_FALSE(stored("contacts.ini").contains("[Anna]"));
    EXPECT_EQ(get<TUiComboBox>("sel_mobile_nr").Items(), (QStringList{"Bob", "Zoe"}));
}

TEST_F(SettingsDialog, TheAccountEditorRefusesANameThatAnotherAccountHolds)
{
    // Listed without regard to letter case.
    startWith({"home", "Work"});
    gatewayScript().on("home.load", [] { gatewayScript().await("go"); });
    inDialog("tab_accounts", [&](TForm& dialog) {
        ASSERT_EQ(get<TUiStringGrid>("grd_accounts", dialog).Cells(0, 1), "home");
        user.onNextForm([&](TForm& editor) {
            auto& name = get<TUiEdit>("edt_account_name", editor);
            name.SetText("WORK");
            expectRefusal(editor, "btn_ok",
                          "Your account name either contained invalid characters or is already in use.\r\n"
                          "Please use an other one. (The modified one would be valid)");
            EXPECT_EQ(name.Text(), "WORK{1}");
            name.SetText("home");
            click("btn_ok", editor);
            EXPECT_EQ(editor.ModalResult(), mrOk);
        });
        click("btn_modify", dialog);
    });
    // Its page has stored its settings, and it is loaded again with them.
    EXPECT_EQ(gatewayScript().count("home.saveToAccount"), 1);
    EXPECT_TRUE(waitUntil([] { return gatewayScript().count("home.load") == 2; }));
    // Meanwhile it cannot be picked.
    EXPECT_TRUE(
        waitUntil([] { return get<TUiComboBox>("sel_account").Items() == QStringList{"Work (7 free SMS left)"}; }));
    gatewayScript().called("go");
    EXPECT_TRUE(accountsListed(2));
}

TEST_F(SettingsDialog, ShowsEachPagesButtonsOnlyOnItAndEditsOnlyWhatIsListed)
{
    startWith({"work"});
    const struct {
        const char* page;
        bool addsAccounts;
        bool addsContacts;
        bool edits;
    } cases[] = {
        {"tab_general", false, false, false},  {"tab_network", false, false, false},
        {"tab_accounts", true, false, true},   {"tab_contacts", false, true, true},
        {"tab_shortcut", false, false, false},
    };
    inDialog("tab_general", [&](TForm& dialog) {
        const auto shown = [&](const char* button) { return get<QWidget>(button, dialog).isVisibleTo(&dialog); };
        for (const auto& c : cases) {
            get<TUiPageControl>("pagecontrol", dialog).SetActivePage(&get<TUiTabSheet>(c.page, dialog));
            EXPECT_EQ(shown("btn_accounts_add"), c.addsAccounts) << c.page;
            EXPECT_EQ(shown("btn_contacts_add"), c.addsContacts) << c.page;
            EXPECT_EQ(shown("btn_modify"), c.edits) << c.page;
            EXPECT_EQ(shown("btn_delete"), c.edits) << c.page;
            if (c.edits) {
                EXPECT_TRUE(get<QWidget>("btn_modify", dialog).isEnabled()) << c.page;
                EXPECT_TRUE(get<QWidget>("btn_delete", dialog).isEnabled()) << c.page;
            }
        }

        get<TUiPageControl>("pagecontrol", dialog).SetActivePage(&get<TUiTabSheet>("tab_contacts", dialog));
        for (int contacts = 2; contacts > 0; --contacts) {
            user.expectMessage("Do you really want to delete this contact?", mrYes);
            click("btn_delete", dialog);
        }
        const auto& grid = get<TUiStringGrid>("grd_contacts", dialog);
        EXPECT_EQ(grid.RowCount(), 2);
        EXPECT_EQ(grid.Cells(0, 1), "");
        EXPECT_FALSE(get<QWidget>("btn_modify", dialog).isEnabled());
        EXPECT_FALSE(get<QWidget>("btn_delete", dialog).isEnabled());
    });
}

TEST_F(SettingsDialog, ClosingWritesBackEveryOptionAsItWasShown)
{
    start();
    TBCSettings& settings = TBCSettings::getInstance();
    settings.setCopySms("0791111111");
    settings.setProxyHost("proxy.local");
    settings.setProxyPort(3128);
    settings.setProxyUsername("me");
    settings.setProxyPassword("secret");
    settings.setNewMessageShortcut({TBCShortcutModifier::CtrlAlt, 'Q'});
    settings.setClearRecipientsShortcut({TBCShortcutModifier::ShiftCtrlAlt, '7'});
    settings.setSendShortcut({TBCShortcutModifier::Ctrl, 'M'});
    const struct {
        const char* suffix;
        bool on;
    } cases[] = {{"", true}, {"\r - mine", false}};
    for (const auto& c : cases) {
        settings.setSmsSuffix(c.suffix);
        settings.setUpdateCheck(c.on);
        settings.setSentConfirmation(!c.on);
        settings.setProxyEnabled(c.on);
        const QByteArray before = stored("settings.ini");
        inDialog("tab_general", [](TForm&) {});
        EXPECT_EQ(stored("settings.ini"), before) << c.suffix;
    }
}

TEST_F(SettingsDialog, ChangesNothingThatTheUserDeclines)
{
    // An account named like the gateway, whose next account must take another name.
    startWith({GatewayScript::gatewayName});
    const QByteArray accounts = stored("accounts.ini");
    const QByteArray contacts = stored("contacts.ini");
    inDialog("tab_accounts", [&](TForm& dialog) {
        user.expectMessage("Do you really want to delete this account?", mrNo);
        click("btn_delete", dialog);
        user.onNextForm([](TForm& editor) { editor.Close(); });
        click("btn_modify", dialog);
        // Nor is it loaded again.
        EXPECT_EQ(TBCAccountLoadManager::getInstance().getAccountsInState(alsLoaded).size(), 1);
        user.onNextForm([](TForm& editor) {
            EXPECT_EQ(get<TUiEdit>("edt_account_name", editor).Text(), QString(GatewayScript::gatewayName) + "{1}");
            editor.Close();
        });
        get<QMenu>("popup_gateways", dialog).actions().first()->trigger();
        EXPECT_EQ(get<TUiStringGrid>("grd_accounts", dialog).RowCount(), 2);

        get<TUiPageControl>("pagecontrol", dialog).SetActivePage(&get<TUiTabSheet>("tab_contacts", dialog));
        user.expectMessage("Do you really want to delete this contact?", mrNo);
        click("btn_delete", dialog);
        user.onNextForm([](TForm& editor) { editor.Close(); });
        click("btn_contacts_add", dialog);
        EXPECT_EQ(get<TUiStringGrid>("grd_contacts", dialog).RowCount(), 3);
    });
    EXPECT_EQ(stored("accounts.ini"), accounts);
    EXPECT_EQ(stored("contacts.ini"), contacts);
    EXPECT_EQ(TBCAccountManager::getInstance().getAccounts().size(), 1u);
    EXPECT_EQ(TBCContactManager::getInstance().getContacts().size(), 2u);
}

TEST_F(SettingsDialog, OffersTheSuffixAndEditsItAndTheProxyOnlyWhileSwitchedOn)
{
    setOption("general", "smsSuffix", "");
    start();
    inDialog("tab_general", [&](TForm& dialog) {
        auto& suffix = get<TUiCheckBox>("ckb_suffix", dialog);
        auto& proxy = get<TUiCheckBox>("ckb_proxy", dialog);
        auto& edit = get<TUiEdit>("edt_suffix", dialog);
        const auto& network = get<QWidget>("tab_network", dialog);
        // Without a suffix of the user's, the edit offers the default one.
        const QString offered = encodeSuffix(TBCSuffixManager::getInstance().getDefaultSuffix());
        EXPECT_EQ(edit.Text(), offered);
        // Opened with both off, then switched by the user.
        for (const bool on : {false, true, false}) {
            suffix.SetChecked(on);
            proxy.SetChecked(on);
            EXPECT_EQ(edit.isEnabled(), on);
            EXPECT_EQ(get<QWidget>("pnl_proxy", dialog).isVisibleTo(&network), on);
        }
        edit.SetText({});
        suffix.SetChecked(true);
        EXPECT_EQ(edit.Text(), offered);
    });
    // Hints stay up long enough to be read.
    EXPECT_EQ(Application().Hints().HintHidePause, 10000);
}
